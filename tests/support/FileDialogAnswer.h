#pragma once
// Answers Qt's own file dialog in a test as a person would, with a deadline:
//
//   const NextDialog answer([&](QFileDialog& dialog) { AnswerFileDialog(dialog, path); });
//   chooser.openFileName();   // the dialog the watch answers
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// Runs `act` on the next file dialog once it is shown, and again while that
// dialog stays open. The answer is given from a call of its own, so that the
// watch goes on while the dialog is busy with it: a message box the dialog
// puts up fails the test with its text and is closed, and a dialog that
// neither appears nor closes by the deadline fails the test and is rejected.
// The watch ends with its dialog, or with the object.
class NextDialog {
public:
    explicit NextDialog(std::function<void(QFileDialog&)> act);

private:
    void look();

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
void AnswerFileDialog(QFileDialog& dialog, const QString& path);
