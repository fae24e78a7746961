// A program just read by Open counts as saved: New, Open and DONE ask nothing
// until the user changes it.
#include "EditorFixture.h"

#include "core/shell/FileChooser.h"
#include "core/shell/WindowRegistry.h"
#include "program/model/ProgramState.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

const QString SaveQuestion = QStringLiteral("Save current program?");

// Answers the file dialogs with the queued names; "" (cancel) when none is left.
class QueuedFiles : public FileChooser {
public:
    QString chooseFile(QWidget*, const FileRequest&) override { return names.isEmpty() ? QString() : names.takeFirst(); }
    QStringList names;
};

class OpenedProgramTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetFileChooser(&files);
        ASSERT_TRUE(folder.isValid());
        file = folder.filePath(QStringLiteral("two.SRC"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("\"@Kestrane Program File\"\r\n\"@App\"\r\n\"@\"\r\n"
                  "0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n"
                  "0,209,1,\"#Stop motion.\",\"%ST\r\n\"\r\n");
    }

    void TearDown() override
    {
        SetFileChooser(nullptr);
        EditorTest::TearDown();
    }

    // Opens the file through the program window's Open.
    void openFile()
    {
        // The program before counts as saved: Open goes straight to its dialog.
        Prog().ProgSaved = -1;
        files.names = {file};
        ASSERT_TRUE(RunWindowAction("frmProg", "btnOpen_Click"));
        ASSERT_EQ(rows(), (QStringList{Row::MainHeader, "#Begin all motion.", "#Stop motion.", Row::MainEnd}));
    }

    QueuedFiles files;
    QTemporaryDir folder;
    QString file;
};

}  // namespace

TEST_F(OpenedProgramTest, NewOpenAndDoneAfterOpenAskNothingUntilTheProgramChanges)
{
    for (const QString command : {"btnNew_Click", "btnOpen_Click", "btnCancel_Click"}) {
        SCOPED_TRACE(command.toStdString());
        ASSERT_TRUE(open());
        openFile();
        EXPECT_EQ(Prog().ProgSaved, -1);
        messages.clear();
        if (command == "btnOpen_Click")
            files.names = {QString()};
        ASSERT_TRUE(RunWindowAction("frmProg", command));
        EXPECT_FALSE(messages.texts().contains(SaveQuestion)) << messages.texts().join('|').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A change after Open still counts.
    ASSERT_TRUE(open());
    openFile();
    window->progEdit()->appendPlainText(QStringLiteral("BG"));
    EXPECT_EQ(Prog().ProgSaved, 0);
    messages.clear();
    messages.answer(MsgResult::No);
    ASSERT_TRUE(RunWindowAction("frmProg", "btnNew_Click"));
    EXPECT_EQ(messages.texts(), QStringList{SaveQuestion});
}
