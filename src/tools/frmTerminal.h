#pragma once
// The terminal: a command line whose Enter sends what was typed to the
// controller with CR, and a log of everything the controller sends, read
// every 100 ms while the terminal is open. The controller echoes while the
// terminal is open ("EO 1"). The log is emptied on request (ClearTerm) and
// when a controller program prints the clear-screen marker.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"
#include "tools/rules/TerminalLog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class frmTerminal : public FrameChild, public DialogInstance<frmTerminal> {
    Q_OBJECT
public:
    // Shows the terminal in the main frame, loading it on first use.
    static QWidget* Show();

    // The read: takes all waiting input into the log and applies the clear
    // rules. Other windows call it to show their own traffic in the log.
    void TermTimer_Timer();
    // Bytes another window read from the controller, into the log as if
    // the read had taken them.
    void ShowReceived(const QByteArray& bytes);

    // Key-down in the command box with a key code and shift state as the
    // key table counts them.
    void txbCommand_KeyDown(int KeyCode, int Shift);
    void txbCommand_Change();
    void txbCommand_Click();

    void btnEcho_Click(int index);
    void btnClear_Click();
    void btnEditor_Click();
    void MnuFind_Click();

    QLineEdit* txbCommand() const { return txbCommand_; }
    QTimer* TermTimer = nullptr;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmTerminal>;
    frmTerminal();
    void buildWindow();
    void Form_Load();
    void appendToLog(const QString& text);
    void sendLine();

    QLineEdit* txbCommand_ = nullptr;
    QPlainTextEdit* txtTerm_ = nullptr;
    QPushButton* btnEditor_ = nullptr;

    TerminalReceiver receiver_;
    QString line_;       // the command being typed, from the key codes
    QString lastSent_;   // the last line written, with its CR
    bool unloaded_ = false;
};
