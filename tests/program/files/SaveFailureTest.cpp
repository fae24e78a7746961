// A save that cannot be written is reported and changes nothing.
#include "FilesFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Drives the save, new and open commands with a target that cannot be written, then checks what
// the user is told and what is left in memory and on disk. The first two tests point the scripted
// file chooser below a regular file, while the last blocks only one file of the saved pair. In
// each case ProgSaved is set to 0 beforehand and must still be 0 afterwards, because a failed save
// must not count as a save.
const ProgStatement Begin{0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")};

}  // namespace

class SaveFailureTest : public FilesTest {
protected:
    // A path below a regular file, which no user, root included, can create.
    QString unwritable(const QString& name)
    {
        writeBytes(path(QStringLiteral("blocker")), "a file, not a folder");
        return path(QStringLiteral("blocker/")) + name;
    }
};

TEST_F(SaveFailureTest, AFailedSaveAsIsReportedAndLeavesTheProgramUnsaved)
{
    program({Begin});
    state->ProgSaved = 0;
    // The chooser gives a name without an extension, and the message checked below names
    // blocker/prog.SRC, so the extension is added on the way to the write.
    chooser.saveNames << unwritable(QStringLiteral("prog"));
    EXPECT_FALSE(commands.btnSaveAs_Click());

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Cannot write ") + path(QStringLiteral("blocker/prog.SRC"))));
    EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("! The program is not saved.")));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Program Save Message"));
    EXPECT_EQ(window.caption, QStringLiteral("Program - Untitled"));
    EXPECT_EQ(app.ProgCaption, QStringLiteral("Program - Untitled"));
    EXPECT_EQ(files.ProgFilePath, QString());
    EXPECT_EQ(state->ProgSaved, 0);
    EXPECT_TRUE(window.listShown);
}

TEST_F(SaveFailureTest, NewDoesNotClearWhenItsSaveFails)
{
    program({Begin});
    state->ProgSaved = 0;
    // Yes answers the question whether to save first. That question and the write failure make the
    // two messages counted below.
    messages.answer(MsgResult::Yes);
    chooser.saveNames << unwritable(QStringLiteral("prog"));
    commands.btnNew_Click();

    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(state->StatementCount, 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(state->ProgSaved, 0);
    EXPECT_EQ(files.AfterSaveAction, AfterSaveNone);

    // Nor does Open show its dialog.
    messages.answer(MsgResult::Yes);
    chooser.saveNames << unwritable(QStringLiteral("prog"));
    commands.btnOpen_Click();
    EXPECT_EQ(chooser.openDialogs, 0);
    EXPECT_EQ(state->StatementCount, 1);
}

TEST_F(SaveFailureTest, TheOldFilesStayWholeWhenOneOfThePairCannotBeWritten)
{
    const QString programPath = path(QStringLiteral("prog.SRC"));
    const QByteArray old = "\"@Kestrane Program File\"\r\n\"@\"\r\n\"@\"\r\n0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n";
    writeBytes(programPath, old);
    ASSERT_TRUE(commands.Openfile(programPath));
    // The code file's place is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("prog.PRG")));

    // The text must differ from the file on disk. Otherwise a rewritten prog.SRC could hold the
    // same bytes and the comparison with old would prove nothing.
    state->ProgStatements[0].StmtText = QStringLiteral("#Stop motion.");
    state->ProgSaved = 0;
    EXPECT_FALSE(commands.btnSave_Click());
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(bytesOf(programPath), old);
    // QDir::Files leaves out the prog.PRG folder, so a single name here also shows that no
    // temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("prog.SRC")});
    EXPECT_EQ(state->ProgSaved, 0);
}
