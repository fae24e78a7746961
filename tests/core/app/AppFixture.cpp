/*
 * Gives the tests a clean start and takes it down again. SetUp deletes the files an earlier test
 * may have left before RegisterApplication runs, and TearDown deletes the windows before it drops
 * the port provider and the end handler, which may be called while a window closes. The helpers
 * write the port map, read and write the serial settings, and find shown windows by object name.
 */
#include "AppFixture.h"

#include "app/Application.h"
#include "core/MDIForm1.h"
#include "core/SerialSettingsFile.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/frmSerial.h"
#include "core/link/EndProgram.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

using namespace std::chrono_literals;

void AppTest::SetUp()
{
    for (const char* name : {"SERIAL.VXL", "ports.ini"})
        QFile::remove(ConfigFilePath(name));
    QFile::remove(ProfileFilePath());
    ClearErr(0);
    RegisterApplication();
    // The handler holds this fixture's address, so TearDown has to replace it before the fixture
    // is destroyed.
    SetEndProgramHandler([this] { ++programEnds; });
    // The simulated controller takes each setting read at connect at once.
    Timing().SettingPause = 10ms;
}

void AppTest::TearDown()
{
    delete frmSerial::Loaded();
    delete frmCommErr::Loaded();
    delete frmMain::Loaded();
    delete MDIForm1::Loaded();
    SetMainPortProvider({});
    SetEndProgramHandler({});
    // Events still queued run here and not in the middle of the next test.
    QApplication::processEvents();
}

void AppTest::mapPort(int comNumber, const QString& device)
{
    ASSERT_TRUE(WriteIniString(ConfigFilePath("ports.ini"), "Ports", "COM" + QString::number(comNumber), device));
}

void AppTest::mapPort(int comNumber, const vxlsim::Simulator& sim)
{
    mapPort(comNumber, QString::fromStdString(sim.devicePath()));
}

QByteArray AppTest::serialSettingsBytes()
{
    QFile file(SerialSettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AppTest::writeSerialSettings(const QByteArray& bytes)
{
    // Opening with WriteOnly empties the file first, so bytes becomes its whole content.
    QFile file(SerialSettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QWidget* AppTest::shownWindow(const QString& formName)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() != formName || !widget->isVisible())
            continue;
        // A widget of the same name deeper inside a window does not count: it has to be a window
        // itself or sit directly in a frame subwindow.
        if (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
            return widget;
    }
    return nullptr;
}

bool AppTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

vxlsim::ControllerState ControllerWithVersion(const std::string& version)
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.version = version;
    return state;
}
