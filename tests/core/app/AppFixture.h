#pragma once
// A clean run for each test of the core's windows: fresh run state and set-up
// table, no serial settings, profile or port map files, message boxes
// answered by script, the program's end recorded instead of done, and every
// window of the core closed again afterwards.
#include "support/QtPrinting.h"
#include "sim/Simulator.h"
#include "support/ScriptedMessages.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// The probe of a controller: its reset query and the end of its reply.
inline const std::string Probe = std::string("TR0\r\n") + "\x04\x11\r\n\r\n";

class QWidget;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points COM n at a device in ports.ini.
    static void mapPort(int comNumber, const QString& device);
    static void mapPort(int comNumber, const vxlsim::Simulator& sim);
    // The serial settings file's bytes ("" when it is missing).
    static QByteArray serialSettingsBytes();
    static void writeSerialSettings(const QByteArray& bytes);

    // A visible top-level or frame child window of that objectName.
    static QWidget* shownWindow(const QString& formName);
    // Processes events until the condition holds; false after the timeout.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000);

    ScriptedMessages messages;
    int programEnds = 0;
};

// A controller as the connect sequence test wants it: the given version,
// echo as it powers up.
vxlsim::ControllerState ControllerWithVersion(const std::string& version);
