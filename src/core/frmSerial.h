#pragma once
// The serial settings window: the COM port, baud rate, data bits, parity,
// stop bits, handshaking and echo; CONNECT probes with them and brings the
// tool online, Save Settings As Default writes the serial settings file, and
// Dial Phone Number reaches the controller through a modem on the main port.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "core/ModemReply.h"

#include <QStringList>

#include <functional>
#include <vector>

class CommControl;
class SerialLine;
class QGridLayout;
class QLabel;
class QProgressBar;
class QRadioButton;

class frmSerial : public CoreDialog, public DialogInstance<frmSerial> {
    Q_OBJECT
public:
    // Shows the window, loading it on first use, and returns it.
    static frmSerial* Show();

    void OkButton_Click();
    void btnSave_Click();
    void mdial_Click();
    void CancelButton_Click();
    void btnhelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmSerial>;
    // One option group: its options and the record value each stands for.
    struct OptionGroup {
        std::vector<QRadioButton*> options;
        QStringList values;
        // Checks the option whose value is value; a value outside the list changes nothing.
        void select(const QString& value) const;
    };

    frmSerial();
    void Form_Load();
    void buildWindow();
    OptionGroup addGroup(QGridLayout* grid, int row, int column, const QString& caption,
                         const QString& optionName, const QStringList& captions, const QStringList& values,
                         int firstIndex, const std::function<void(const QString&)>& store);
    void selectFromRecord();
    void takeFromStartupPort();

    void connectOverModem();
    void connectDirect();
    void connected();
    void typeTranscript(const QString& transcript);
    // Dials the number and polls for the modem's answer; Waiting when none
    // came within the poll limit.
    ModemState dial(SerialLine& line, const QString& number, ModemReply& reply);
    // Puts the record's port number on a port; false (with the message shown) when the port refused it.
    bool switchPort(CommControl& port);

    OptionGroup port_, baud_, dataBits_, parity_, stopBits_, handshake_, echo_;
    QLabel* Title_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
};
