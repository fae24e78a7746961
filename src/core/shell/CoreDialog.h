#pragma once
// The common frame of the core's top-level windows: a fixed dialog without
// minimise and maximise boxes whose objectName is its form name, that records
// that name in ActiveFormName and becomes the help owner whenever it is
// activated, and that Escape does not close. Enter presses no push button of
// it but the one a window makes its default (setDefault): Qt's auto-default,
// which lets Enter in any box press the first button, is turned off for every
// button as the window shows.
#include <QDialog>

class CoreDialog : public QDialog {
    Q_OBJECT
public:
    explicit CoreDialog(const QString& formName, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Runs on every activation after the name and the help owner are recorded.
    virtual void Form_Activate() {}
};
