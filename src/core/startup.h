#pragma once
// The start-up window: the tool's entry. Its load reads the serial settings,
// probes for the controller on the window's own port and then either hands
// over to the main form's connect sequence or, without an answer, brings up
// the main frame and the offline chooser. It stays loaded, hidden, for the run.
#include "core/CommControl.h"
#include "core/shell/CoreDialog.h"

class QLabel;

class startup : public CoreDialog {
    Q_OBJECT
public:
    startup();
    ~startup() override;

    // The start-up window of the run, nullptr when there is none.
    static startup* Loaded();

    void Form_Load();

    // The probe port.
    CommControl& OrvComm1() { return OrvComm1_; }

    // The first of the two lines ("Checking serial communication ..."), repainted at once.
    void SetFirstLine(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Sets the probe port up from the settings record and opens it; the
    // port's error text when that fails, else "".
    QString setUpProbePort();
    void answered();
    void silent();
    void portError(const QString& errorText);

    CommControl OrvComm1_;
    QLabel* Label1_ = nullptr;
};
