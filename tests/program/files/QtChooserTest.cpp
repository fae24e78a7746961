// The file dialog of the program window: Qt's own dialog with the program
// file filters, driven as a person would.
#include "core/platform/FileDialogFolders.h"
#include "program/files/QtProgramFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the next file dialog once it is shown.
void onNextDialog(std::function<void(QFileDialog&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

}  // namespace

TEST(QtChooserTest, TheSaveDialogAsksForAProgramFile)
{
    QTemporaryDir dir;
    QWidget parent;
    QtProgramFileChooser chooser(&parent);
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

TEST(QtChooserTest, TheOpenDialogTakesAnExistingFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("prog.SRC")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget parent;
    QtProgramFileChooser chooser(&parent);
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

TEST(QtChooserTest, EachKindOfFileOpensInTheFolderLastUsedForIt)
{
    ForgetFileDialogFolders();
    QTemporaryDir programs;
    QTemporaryDir codes;
    QWidget parent;
    QtProgramFileChooser chooser(&parent);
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
