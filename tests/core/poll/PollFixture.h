#pragma once
// A window that polls or waits on the simulator as its controller (echo off,
// as after the connect sequence), online, message boxes answered by script.
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "support/ScriptedMessages.h"

#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

class PollFixture : public ::testing::Test {
protected:
    PollFixture() { App().Offline = 0; }
    ~PollFixture() override
    {
        delete window;
        App().Offline = 0;
    }

    ScriptedMessages messages;
    SimulatorPort port { EchoOffController() };
    vxlsim::Simulator& sim = port.sim();
    QPointer<QObject> window = new QObject;
};
