/*
 * Brings the tool online against the simulator, opens a tuning window through the toolbar and
 * chooser, and drives it from there. Since START blocks its caller until the run ends, whenReady
 * and stopWhileWaitingFor set up timers beforehand that act from the event loop during the run.
 * SetUp comes first, then setUpController, then openMethod.
 */
#include "TuneFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

void TuneTest::SetUp()
{
    WindowTest::SetUp();
    Timing().TuneOpeningPause = 50ms;
    Timing().TuneStartPause = 50ms;
    Timing().TuneLinePause = 2ms;
    Timing().TuneRunEndPause = 50ms;
}

void TuneTest::setUpController(int axes, std::array<int, 4> motorTypes, vxlsim::ControllerState controller)
{
    setAxes(axes);
    for (int axis = 0; axis < 4; ++axis)
        AxisSetup().AxisMotorType[axis] = int16_t(motorTypes[axis]);
    // Four axes give "VXL1540 Rev 2.2".
    controller.version = "VXL15" + std::to_string(axes) + "0 Rev 2.2";
    goOnline(controller);
}

QWidget* TuneTest::openMethod(int method)
{
    frame->MyToolBarButtons(1)->click();
    settle();
    click(QString("btnTuning(%1)").arg(method));
    settle();
    return FindWidget(method == 0 ? "frmTuneGen" : "frmTuneManual");
}

void TuneTest::click(const QString& name)
{
    auto* button = FindWidget<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

void TuneTest::whenReady(std::function<bool()> condition, std::function<void()> action)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, condition, action] {
        if (!condition())
            return;
        // Stopped before the action, which may run the event loop itself and would otherwise be
        // started a second time.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

std::string TuneTest::receivedFrom(const std::string& from)
{
    const std::string bytes = sim().received();
    const std::size_t at = bytes.find(from);
    return at == std::string::npos ? std::string() : bytes.substr(at);
}

void TuneTest::stopWhileWaitingFor(const std::string& line, StopDuringWait& stop)
{
    // The callback keeps a reference to stop, so the caller's object must outlive the watch.
    stop.watch.emplace(
        sim(), line + "\r\n",
        [this, &stop] {
            stop.sinceStop.start();
            click("btnStart");
        },
        std::function<void()>(), WaitWatchPace{.intervalMs = 20, .ticksAfterTrigger = 10});
}
