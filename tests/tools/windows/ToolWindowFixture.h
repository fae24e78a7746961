#pragma once
// A clean run for each test of the status display and the terminal: the
// main frame, the simulator as the main port (echo off, as after the connect
// sequence), a four-axis servo set-up of 1000 counts per unit, no names
// file or profile, message boxes answered by script.
#include "core/link/fixture/SimulatorPort.h"
#include "support/ScriptedMessages.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// Shows texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class frmDisplay;
class frmTerminal;
class QMdiSubWindow;

class ToolWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    vxlsim::Simulator& sim() { return port_->sim(); }

    // Opens the window the way the toolbar does; returns once its activation has run.
    frmDisplay* openDisplay();
    frmTerminal* openTerminal();
    // Makes another child of the frame the active one, and then the window again.
    void activateOther();
    static void activate(QWidget* window);
    // Closes the window with its close box.
    static void closeWindow(QWidget* window);

    // Returns once every byte written so far has reached the simulator (the
    // line was quiet for 60 ms).
    void settleLine();
    // The lines the simulator received, each without its CR LF.
    std::vector<std::string> receivedLines() const;
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000);

    ScriptedMessages messages;

private:
    std::unique_ptr<SimulatorPort> port_;
    QWidget* other_ = nullptr;
};
