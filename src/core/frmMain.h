#pragma once
// The main form: the owner of the main serial port, hardly ever seen. Its load
// opens the port with the serial settings and, with a controller online, runs
// the connect sequence; it turns a lost line into offline work. It exists once
// per run and lives, mostly hidden, until the program ends.
#include "core/CommControl.h"
#include "core/ConnectSequence.h"
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"

#include <array>

class QLabel;
class QPushButton;

class frmMain : public CoreDialog, public DialogInstance<frmMain>, private ConnectView {
    Q_OBJECT
    using Instance = DialogInstance<frmMain>;

public:
    // The main form, created when it does not exist yet (its load then runs).
    static frmMain* Get();
    // Makes the main form the provider of the main port for the link routines.
    static void InstallMainPortProvider();

    CommControl& OrvComm1() { return OrvComm1_; }

    // The connect sequence: the load, and the same again on the existing form.
    void Form_Load();
    void LoadDial_main();

    // True once the sequence has ended the program (an unreadable version).
    bool ProgramEnded() const { return sequence_.ended(); }

    // The main port lost its line: offline work through the offline chooser.
    void OrvComm1_OnComm();

    void btnExit_Click();
    void btnTerminal_Click();

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend Instance;
    frmMain();
    void buildWindow();
    void setUpMainPort();
    void openFromButton(const QString& formName);

    void ShowProgress(const QString& text) override;
    void SetButtonsVisible(bool visible) override;
    void ShowMainForm() override;
    void SetTitleLine(const QString& text) override;
    void HideStartup() override;

    CommControl OrvComm1_;
    ConnectSequence sequence_{*this};
    QLabel* lblVersion_ = nullptr;
    QLabel* Title_ = nullptr;
    std::array<QPushButton*, 9> buttons_{};
};
