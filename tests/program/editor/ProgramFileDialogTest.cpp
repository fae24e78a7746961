// The file dialog of the program window: Qt's own dialog with the program
// file filters, driven as a person would.
#include "core/platform/FileDialogFolders.h"
#include "program/editor/ProgramFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the next file dialog once it is shown, and again while that
// dialog stays open: an open dialog refuses a file its directory listing has
// not read yet, so the answer is given until the dialog takes it.
void onNextDialog(std::function<void(QFileDialog&)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto seen = std::make_shared<QPointer<QFileDialog>>();
    auto acted = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, act, seen, acted] {
        if (!*acted)
            *seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (*seen && (*seen)->isVisible()) {
            *acted = true;
            act(**seen);
        } else if (*acted) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace

TEST(ProgramFileDialogTest, TheSaveDialogAsksForAProgramFile)
{
    QTemporaryDir dir;
    QWidget parent;
    ProgramFileDialog chooser(&parent);
    bool seen = false;
    onNextDialog([&](QFileDialog& dialog) {
        seen = true;
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Application Files(*.SRC) (*.src)")});
        dialog.setDirectory(dir.path());
        dialog.selectFile(QStringLiteral("prog"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(chooser.saveFileName(), dir.filePath(QStringLiteral("prog")));
    EXPECT_TRUE(seen);

    onNextDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(chooser.saveFileName(), QString());
}

TEST(ProgramFileDialogTest, TheOpenDialogTakesAnExistingFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("prog.SRC")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget parent;
    ProgramFileDialog chooser(&parent);
    onNextDialog([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Application Files(*.SRC) (*.src)"), QStringLiteral("All files(*.*) (*)")}));
        dialog.setDirectory(dir.path());
        dialog.selectFile(QStringLiteral("prog.SRC"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(chooser.openFileName(), dir.filePath(QStringLiteral("prog.SRC")));
}

TEST(ProgramFileDialogTest, EachKindOfFileOpensInTheFolderLastUsedForIt)
{
    ForgetFileDialogFolders();
    QTemporaryDir programs;
    QTemporaryDir codes;
    QWidget parent;
    ProgramFileDialog chooser(&parent);
    onNextDialog([&](QFileDialog& dialog) {
        dialog.setDirectory(programs.path());
        dialog.selectFile(QStringLiteral("prog"));
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_EQ(chooser.saveFileName(), programs.filePath(QStringLiteral("prog")));

    QString openedIn;
    onNextDialog([&](QFileDialog& dialog) {
        openedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    chooser.openFileName();
    EXPECT_EQ(openedIn, QDir(programs.path()).absolutePath());

    // Another kind keeps a folder of its own.
    RememberFolderFor(QStringLiteral("*.prg"), codes.filePath(QStringLiteral("a.prg")));
    EXPECT_EQ(LastFolderFor(QStringLiteral("*.PRG")), QDir(codes.path()).absolutePath());
    EXPECT_EQ(LastFolderFor(QStringLiteral("*.src")), QDir(programs.path()).absolutePath());
    ForgetFileDialogFolders();
}
