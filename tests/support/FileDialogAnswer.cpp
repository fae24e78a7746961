#include "support/FileDialogAnswer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

// How long a dialog may take to appear and then to take the answer.
constexpr int DialogDeadlineMs = 10000;

}  // namespace

NextDialog::NextDialog(std::function<void(QFileDialog&)> act) : act_(std::move(act))
{
    QObject::connect(&watch_, &QTimer::timeout, [this] { look(); });
    watch_.start(10);
    clock_.start();
}

void NextDialog::look()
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

void AnswerFileDialog(QFileDialog& dialog, const QString& path)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog&>(dialog).accept();
}
