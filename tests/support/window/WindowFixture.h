#pragma once
// A fresh run of the whole tool for each window test: every feature
// registered as the application registers it, the main frame shown, the
// message boxes answered by script, and a tear-down that closes every window
// the test opened. A test goes online on the simulator when it asks; until
// then the run is offline.
#include "support/QtPrinting.h"
#include "core/link/fixture/SimulatorPort.h"
#include "support/ScriptedMessages.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class MDIForm1;
class frmProg;
class frmTerminal;
class QWidget;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The simulator as the main port (echo off, as after the connect
    // sequence) and the run online.
    void goOnline(vxlsim::ControllerState controller = EchoOffController());
    bool online() const { return port_ != nullptr; }
    vxlsim::Simulator& sim() { return port_->sim(); }

    // An axis set-up of `axes` axes with scales 1000 and inch units, and the
    // offline defaults taken as read.
    static void setAxes(int axes);
    // Opens the program window through the toolbar's Program button.
    frmProg* openProgram();
    // Clicks the palette's group of that index and then its entry, as a person does.
    void choosePalette(int group, const QString& entry);
    // Opens the terminal the way the toolbar does; returns once its read timer runs.
    frmTerminal* openTerminal();

    // Waits until the simulator has received exactly these bytes since it was
    // last cleared, then for a short spell in which nothing more may come;
    // a failure names the bytes waited for.
    void expectReceived(const std::string& bytes);
    // Waits until the received bytes hold `part`, then for the same short
    // spell; returns everything received. For a test that looks at the bytes
    // in a way of its own.
    std::string receivedThrough(const std::string& part);
    // The same, and then forgets what was received.
    void expectSent(const std::string& bytes);
    std::string sentThrough(const std::string& part);
    // The lines the simulator received, each without its CR LF.
    std::vector<std::string> receivedLines();
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000);
    // Lets the deferred deletes and the timers that are due run.
    static void settle();

    ScriptedMessages messages;
    MDIForm1* frame = nullptr;
    int programEnds = 0;

private:
    std::unique_ptr<SimulatorPort> port_;
    QSet<QWidget*> windowsBefore_;
};
