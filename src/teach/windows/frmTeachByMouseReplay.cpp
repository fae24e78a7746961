// Playback in the mouse window: STEP replays the next entry, CON'T the
// whole table a number of cycles, DONE leaves playback; while a call runs
// only E-STOP is usable. The teach model sends, waits and moves the running
// position; the window shows the speeds and draws the path.
#include "teach/windows/frmTeachByMouse.h"

#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "teach/ReplayParts.h"
#include "teach/TeachState.h"
#include "teach/windows/ScopeCanvas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

void frmTeachByMouse::cmdReplay_Click(int Index)
{
    if (inCall())
        return;
    if (Index != 1) {
        replayTeach(Index);
        return;
    }
    for (int left = ReplayCycles(txtCycle_->text()); left > 0;) {
        replayTeach(1);
        --left;
        txtCycle_->setText(QString::number(left));
        if (stopFlag_ || Teach().TeachStepCount < 1)
            break;
    }
}

void frmTeachByMouse::replayTeach(int Index)
{
    if (Index >= 2) {
        leavePlayback();
        return;
    }
    // A poll left without reply ends the run as E-STOP would.
    if (teach_.replay(Index == 0) == ReplayEnd::NoReply)
        stopFlag_ = true;
}

void frmTeachByMouse::leavePlayback()
{
    playback_ = false;
    replayPT_->setText("0");
    for (QPushButton* teaching : cmdTeach_)
        teaching->setEnabled(true);
    if (App().MaxAxisIndex <= 0)
        cmdTeach_[3]->setEnabled(false);
    btnOutput_->setEnabled(true);
    btnScreen_[0]->setEnabled(true);
    PicScope_->erase();
    for (QPushButton* playback : cmdReplay_)
        playback->setEnabled(false);
    eStop_->setEnabled(false);
    applyScale_->setEnabled(true);
    Frame1_->hide();
}

void frmTeachByMouse::resetReplay_Click()
{
    if (inCall())
        return;
    Teach().ReplayIndex = 0;
    replayPT_->setText("0");
    captionFor(QString());
}

void frmTeachByMouse::eStop_Click()
{
    stopFlag_ = true;
    link_.write("ST\r\nHX\r\n");
}

void frmTeachByMouse::showSpeeds(double speed, double accel, double decel)
{
    const std::array<double, 3> values{speed, accel, decel};
    for (int i = 0; i < 3; ++i) {
        const double rounded = Basic::RoundHalfEven(values[i]);
        moveTeach_[i]->setValue(rounded <= moveTeach_[i]->maximum() ? int(rounded) : 0);
    }
    if (App().MaxAxisIndex > 0)
        link_.pause(0);
}

void frmTeachByMouse::showEntry(int number)
{
    replayPT_->setText(QString::number(number));
}
