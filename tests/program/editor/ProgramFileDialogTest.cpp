// The file dialog of the program window: Qt's own dialog with the program
// file filters, driven as a person would.
#include "core/platform/FileDialogFolders.h"
#include "program/editor/ProgramFileDialog.h"
#include "support/FileDialogAnswer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>


TEST(ProgramFileDialogTest, TheSaveDialogAsksForAProgramFile)
{
    QTemporaryDir dir;
    QWidget parent;
    ProgramFileDialog chooser(&parent);
    bool seen = false;
    // The handler has to exist before saveFileName is called, because that call does not return
    // until the dialog has been answered.
    const NextDialog saving([&](QFileDialog& dialog) {
        seen = true;
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Application Files(*.SRC) (*.src)")});
        AnswerFileDialog(dialog, dir.filePath(QStringLiteral("prog")));
    });
    // The name comes back as typed: "prog" gets no extension added.
    EXPECT_EQ(chooser.saveFileName(), dir.filePath(QStringLiteral("prog")));
    // Without this flag the expectations in the handler would be skipped unnoticed if the handler
    // never ran.
    EXPECT_TRUE(seen);

    const NextDialog cancelling([](QFileDialog& dialog) { dialog.reject(); });
    // A cancelled dialog gives an empty name, which is how a caller can tell it from a choice.
    EXPECT_EQ(chooser.saveFileName(), QString());
}

TEST(ProgramFileDialogTest, TheOpenDialogTakesAnExistingFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("prog.SRC")));
    // The dialog accepts existing files only, so the file has to be on disk first; an empty one
    // will do.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget parent;
    ProgramFileDialog chooser(&parent);
    const NextDialog opening([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Application Files(*.SRC) (*.src)"), QStringLiteral("All files(*.*) (*)")}));
        AnswerFileDialog(dialog, dir.filePath(QStringLiteral("prog.SRC")));
    });
    EXPECT_EQ(chooser.openFileName(), dir.filePath(QStringLiteral("prog.SRC")));
}

TEST(ProgramFileDialogTest, EachKindOfFileOpensInTheFolderLastUsedForIt)
{
    // The remembered folders outlive a single chooser, so those left by earlier tests are dropped
    // here, and this test's own are dropped at its end.
    ForgetFileDialogFolders();
    QTemporaryDir programs;
    QTemporaryDir codes;
    QWidget parent;
    ProgramFileDialog chooser(&parent);
    const NextDialog saving([&](QFileDialog& dialog) {
        AnswerFileDialog(dialog, programs.filePath(QStringLiteral("prog")));
    });
    ASSERT_EQ(chooser.saveFileName(), programs.filePath(QStringLiteral("prog")));

    QString openedIn;
    const NextDialog looking([&](QFileDialog& dialog) {
        openedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    chooser.openFileName();
    // The open dialog starts where the save dialog was last accepted, so both share one folder for
    // program files. QDir brings the two paths to the same form.
    EXPECT_EQ(openedIn, QDir(programs.path()).absolutePath());

    // Another kind keeps a folder of its own.
    RememberFolderFor(QStringLiteral("*.prg"), codes.filePath(QStringLiteral("a.prg")));
    // What is remembered is the folder of a.prg, not the file, and the pattern is found whatever
    // its case.
    EXPECT_EQ(LastFolderFor(QStringLiteral("*.PRG")), QDir(codes.path()).absolutePath());
    // Storing a folder for the other kind has not replaced the one for program files.
    EXPECT_EQ(LastFolderFor(QStringLiteral("*.src")), QDir(programs.path()).absolutePath());
    ForgetFileDialogFolders();
}
