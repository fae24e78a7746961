#pragma once
// The scope's trigger dialog: when the recording starts (an input going high
// or low, after a time, or at once). START sets the trigger and downloads and
// starts the recording program; CANCEL and the close box cancel the trigger;
// HELP leaves it as it was. Each button closes the dialog, and every close
// gives the scope window back.
#include "core/shell/CoreDialog.h"

#include <QPointer>

#include <array>

class QLineEdit;
class QListWidget;
class QRadioButton;

class frmDatCollect : public CoreDialog {
    Q_OBJECT
public:
    // Disables the owner and opens the dialog.
    static frmDatCollect* Open(QWidget* owner);

    void optWait_Click(int Index);
    void cmdBtn_Click(int Index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmDatCollect(QWidget* owner);
    void Form_Load();
    void start();

    QPointer<QWidget> owner_;
    bool handled_ = false;
    int option_ = 0;
    std::array<QRadioButton*, 3> optWait_{};
    QListWidget* inList_ = nullptr;
    QListWidget* inStatus_ = nullptr;
    QLineEdit* txtTime_ = nullptr;
};
