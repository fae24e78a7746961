// The file dialog of the program window: Qt's own dialog with the program
// file filters, driven as a person would.
#include "core/platform/FileDialogFolders.h"
#include "program/files/QtProgramFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// How long a dialog may take to appear and then to take the answer.
constexpr int DialogDeadlineMs = 10000;

// Runs `act` on the next file dialog once it is shown, and again while that
// dialog stays open. The answer is given from a call of its own, so that the
// watch goes on while the dialog is busy with it: a message box the dialog
// puts up fails the test with its text and is closed, and a dialog that
// neither appears nor closes by the deadline fails the test and is rejected.
// The watch ends with its dialog, or with the object.
class NextDialog {
public:
    explicit NextDialog(std::function<void(QFileDialog&)> act) : act_(std::move(act))
    {
        QObject::connect(&watch_, &QTimer::timeout, [this] { look(); });
        watch_.start(10);
        clock_.start();
    }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ADD_FAILURE() << "the file dialog put up a box: " << box->text().toStdString();
            box->reject();
            return;
        }
        // Once its dialog has closed the watch ends: the next dialog may be
        // open before the watch looks again, and is another watch's.
        if (seen_ && !(dialog_ && dialog_->isVisible())) {
            watch_.stop();
            return;
        }
        if (!dialog_)
            dialog_ = qobject_cast<QFileDialog*>(modal);
        if (dialog_ && dialog_->isVisible()) {
            seen_ = true;
            if (clock_.hasExpired(DialogDeadlineMs)) {
                ADD_FAILURE() << "the file dialog did not take the answer within " << DialogDeadlineMs << " ms";
                dialog_->reject();
            } else if (!answering_) {
                answering_ = true;
                QTimer::singleShot(0, dialog_, [this] {
                    act_(*dialog_);
                    answering_ = false;
                });
            }
        } else if (clock_.hasExpired(DialogDeadlineMs)) {
            ADD_FAILURE() << "no file dialog appeared within " << DialogDeadlineMs << " ms";
            watch_.stop();
        }
    }

    std::function<void(QFileDialog&)> act_;
    QTimer watch_;
    QElapsedTimer clock_;
    QPointer<QFileDialog> dialog_;
    bool seen_ = false;
    bool answering_ = false;
};

// Types the whole path into the file name box, as a person may, and presses
// the dialog's OK. QFileDialog::selectFile would leave a box that has the
// focus as it is, and the dialog then takes no file.
void answerWith(QFileDialog& dialog, const QString& path)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog&>(dialog).accept();
}

}  // namespace

TEST(QtChooserTest, TheSaveDialogAsksForAProgramFile)
{
    QTemporaryDir dir;
    QWidget parent;
    QtProgramFileChooser chooser(&parent);
    bool seen = false;
    const NextDialog saving([&](QFileDialog& dialog) {
        seen = true;
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Application Files(*.SRC) (*.src)")});
        answerWith(dialog, dir.filePath(QStringLiteral("prog")));
    });
    EXPECT_EQ(chooser.saveFileName(), dir.filePath(QStringLiteral("prog")));
    EXPECT_TRUE(seen);

    const NextDialog cancelling([](QFileDialog& dialog) { dialog.reject(); });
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
    const NextDialog opening([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Application Files(*.SRC) (*.src)"), QStringLiteral("All files(*.*) (*)")}));
        answerWith(dialog, dir.filePath(QStringLiteral("prog.SRC")));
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
    const NextDialog saving([&](QFileDialog& dialog) {
        answerWith(dialog, programs.filePath(QStringLiteral("prog")));
    });
    ASSERT_EQ(chooser.saveFileName(), programs.filePath(QStringLiteral("prog")));

    QString openedIn;
    const NextDialog looking([&](QFileDialog& dialog) {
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
