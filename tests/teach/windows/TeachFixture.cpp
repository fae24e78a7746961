/*
 * Drives the teach window as a user would: it finds controls by object name, presses buttons,
 * types into boxes and moves bars, then compares what the simulator received. Setup prepares two
 * axes, a scripted file chooser and short pauses before any window opens, and teardown takes the
 * chooser out again. Button presses let the window settle before returning, so calls can follow
 * one another directly.
 */
#include "TeachFixture.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "support/FindWidget.h"
#include "teach/windows/frmTeachByMouse.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

void TeachTest::SetUp()
{
    WindowTest::SetUp();
    setAxes(2);
    SetFileChooser(&files);
    // The joystick program settles for 50 ms after its download instead of
    // 1 s, its points' replies are looked at every 10 ms instead of every
    // 100 ms, and the window's poll pauses 20 ms between its queries
    // instead of 200 ms.
    Timing().JoystickDownloadPause = std::chrono::milliseconds(50);
    Timing().JoystickReplyPause = std::chrono::milliseconds(10);
    Timing().JoystickPollPause = std::chrono::milliseconds(20);
}

void TeachTest::TearDown()
{
    // The chooser is a member of the fixture and dies with it, so the program must let go of the
    // pointer first.
    SetFileChooser(nullptr);
    WindowTest::TearDown();
}

frmTeachByMouse* TeachTest::openTeach()
{
    OpenWindow("frmTeachByMouse");
    return teach();
}

frmTeachByMouse* TeachTest::teach()
{
    return frmTeachByMouse::Loaded();
}

void TeachTest::click(const QString& name)
{
    auto* control = FindWidget<QAbstractButton>(name);
    // A failed ASSERT leaves only this helper. The calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(control) << name.toStdString();
    ASSERT_TRUE(control->isEnabled()) << name.toStdString();
    control->click();
    // A dialog the click closed is gone before the next control is looked up.
    settle();
}

QLineEdit* TeachTest::box(const QString& name)
{
    return FindWidget<QLineEdit>(name);
}

QScrollBar* TeachTest::bar(const QString& name)
{
    return FindWidget<QScrollBar>(name);
}

QString TeachTest::text(const QString& labelName)
{
    auto* label = FindWidget<QLabel>(labelName);
    // A missing label gives a text of its own instead of a crash, so the comparison fails
    // readably.
    return label ? label->text() : QString("no label");
}

void TeachTest::type(const QString& boxName, const QString& typed)
{
    QLineEdit* edit = box(boxName);
    edit->clear();
    // Real key events let the box react to each character, as it does for a user.
    QTest::keyClicks(edit, typed);
}

void TeachTest::enter(const QString& boxName)
{
    QTest::keyClick(box(boxName), Qt::Key_Return);
}

void TeachTest::limits(int axis, const QString& maximum, const QString& minimum)
{
    // Both boxes are filled before Enter, so the pair is applied together. For axis 1 these are
    // boxes 1 and 5.
    type(QString("txtScale(%1)").arg(axis), maximum);
    type(QString("txtScale(%1)").arg(axis + 4), minimum);
    enter(QString("txtScale(%1)").arg(axis));
}

void TeachTest::speeds(int speed, int accel, int decel)
{
    bar("moveTeach(0)")->setValue(speed);
    bar("moveTeach(1)")->setValue(accel);
    bar("moveTeach(2)")->setValue(decel);
}

void TeachTest::clickAt(double x, double y)
{
    teach()->PicScope_MouseDown(x, y);
}

void TeachTest::expectSentLines(const std::vector<std::string>& lines, bool withPolls)
{
    const auto sentLines = [&] {
        std::vector<std::string> sent;
        for (const std::string& line : receivedLines())
            if (withPolls || (line.rfind("FLAG=", 0) != 0 && line.rfind("INP=", 0) != 0))
                sent.push_back(line);
        return sent;
    };
    // A timeout is recorded without stopping, so the comparison below still prints what did
    // arrive. On a match, the extra 100 ms gives surplus lines time to show up and fail it.
    if (!waitFor([&] { return sentLines() == lines; }, 5000))
        ADD_FAILURE() << "waited 5000 ms for the lines " << ::testing::PrintToString(lines);
    else
        QTest::qWait(100);
    EXPECT_EQ(sentLines(), lines);
    sim().clearReceived();
}
