// Teaching in the mouse window: targets by click or typed, the speed rows,
// the teaching and data buttons, and the drawing of the moves the teach
// model makes; while one is made only "[]" is usable.
#include "teach/windows/frmTeachByMouse.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "teach/TeachMessage.h"
#include "teach/TeachState.h"
#include "teach/windows/ScopeCanvas.h"
#include "teach/windows/frmTeachCir.h"
#include "teach/windows/frmTeachOutput.h"
#include "teach/windows/frmWait.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

const char* const RowNames[3] = {"Speed", "Acceleration", "Deceleration"};

} // namespace

// Writes the click through the position boxes, not straight into the move. AxisPos_Change reads
// the text back, so the target becomes the rounded figure on show: a click at 12.3456 is shown as
// 12.35, and both the target and the stored click point follow that.
void frmTeachByMouse::PicScope_MouseDown(double x, double y)
{
    if (inCall() || !PicScope_->isEnabled())
        return;
    hidePanels();
    Teach().ArcPending = 0;
    const bool oneAxis = App().MaxAxisIndex <= 0;
    QPointF& click = teach_.click();
    std::array<double, 4>& target = teach_.target();
    // With a single axis the height of the click means nothing, so it is pinned at 2000 and the
    // path stays on one horizontal line.
    click = QPointF(x, oneAxis ? 2000 : y);
    const DrawingScale scale = teach_.drawingScale();
    target[0] = UserX(scale, click.x());
    target[1] = UserY(scale, click.y());
    AxisPos_[0]->setText(Basic::Format(target[0], "##0.0#"));
    AxisPos_Change(0);
    if (!oneAxis) {
        AxisPos_[1]->setText(Basic::Format(target[1], "##0.0#"));
        AxisPos_Change(1);
    }
}

// Takes a target from its box, whether typed or put there by a click. Boxes from 2 up go to
// zwChanged; 0 and 1 set the target and move the click point to match. With one axis the Y box
// still sets target[1] but leaves the pinned click height alone.
void frmTeachByMouse::AxisPos_Change(int Index)
{
    if (Index >= 2) {
        zwChanged(Index, false);
        return;
    }
    QLineEdit* box = AxisPos_[Index];
    box->setCursorPosition(int(box->text().size()));
    std::array<double, 4>& target = teach_.target();
    target[Index] = Basic::Val(box->text());
    // A new target replaces an arc that was defined but not yet run.
    Teach().ArcPending = 0;
    const QPointF point = teach_.drawingPoint(target[0], target[1]);
    if (Index == 0)
        teach_.click().setX(point.x());
    else if (App().MaxAxisIndex > 0)
        teach_.click().setY(point.y());
}

// The limit of the speed bar; frmTeachCir tests all three of its speeds against it.
int frmTeachByMouse::speedMaximum() const
{
    return moveTeach_[0]->maximum();
}

void frmTeachByMouse::moveTeach_Change(int Index)
{
    const int value = moveTeach_[Index]->value();
    txtTeach_[Index]->setText(QString::number(value));
    // During playback showSpeeds moves the bars, and those values must not reach the model as
    // speeds chosen by the user.
    if (playback_)
        return;
    teach_.speedChanged(Index, value);
}

void frmTeachByMouse::txtTeach_KeyDown(int Index, int KeyCode)
{
    if (playback_)
        return;
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        // Only a whole number within the row's range reaches the bar.
        bool whole = false;
        // An empty box or "12.5" fails toInt and is refused like a number out of range. The range
        // is tested here because setValue would silently clamp the number instead of reporting it.
        const int value = txtTeach_[Index]->text().trimmed().toInt(&whole);
        if (whole && value >= moveTeach_[Index]->minimum() && value <= moveTeach_[Index]->maximum()) {
            moveTeach_[Index]->setValue(value);
        } else {
            TeachInform(QString("%1 out of range [0-%2] !!!").arg(RowNames[Index]).arg(moveTeach_[Index]->maximum()));
            txtTeach_[Index]->setText(QString::number(moveTeach_[Index]->value()));
        }
    }
    // Runs after every key, not just Enter, and passes the bar's value: a half-typed or refused
    // text never gets to the model.
    teach_.speedEntered(Index, moveTeach_[Index]->value());
}

void frmTeachByMouse::setSpeedRow(int Index, const QString& text)
{
    txtTeach_[Index]->setText(text);
    // The bar holds whole numbers, so "12.5" puts it at 12 and "13.5" at 14, halves going to the
    // even neighbour.
    moveTeach_[Index]->setValue(int(Basic::RoundHalfEven(Basic::Val(text))));
}

std::array<int, 3> frmTeachByMouse::speedValues() const
{
    return {moveTeach_[0]->value(), moveTeach_[1]->value(), moveTeach_[2]->value()};
}

void frmTeachByMouse::drawLine(const DrawnLine& line, TeachPen pen)
{
    // Drawing the same line again with the other pen paints it in the background colour and so
    // takes it off the scope.
    PicScope_->drawLine(line, pen == TeachPen::Ink ? ScopeCanvas::Ink() : ScopeCanvas::Background());
}

void frmTeachByMouse::drawArc(const DrawnArc& arc, TeachPen pen)
{
    PicScope_->drawArc(arc, pen == TeachPen::Ink ? ScopeCanvas::Ink() : ScopeCanvas::Background());
}

void frmTeachByMouse::erase()
{
    PicScope_->erase();
}

void frmTeachByMouse::askMotionParameters()
{
    btnMotPara_Click();
}

void frmTeachByMouse::cmdTeach_Click(int Index)
{
    teach_.useInk();
    // Handled ahead of the inCall test, since stopping has to work while a move is running; the
    // other buttons are refused then.
    if (Index == 1) {
        // "[]" stops the move in progress; its wait notices the flag.
        stopFlag_ = true;
        link_.send("ST");
        return;
    }
    if (inCall())
        return;
    switch (Index) {
    case 0:
        teach_.moveBack();
        break;
    case 2:
        teach_.moveForward();
        break;
    case 3: {
        frmTeachCir* dialog = frmTeachCir::Show(this);
        // Show may return a dialog that is already open, and its speeds are overwritten from the
        // rows as well.
        for (int i = 0; i < 3; ++i)
            dialog->setSpeedText(i, txtTeach_[i]->text());
        break;
    }
    case 4:
        if (teach_.refuseWhenFull())
            break;
        frmWait::ShowFor(this, [this] { showStepCount(); });
        break;
    case 5:
        // Set first, so that bar and key events from here on are no longer passed on as teaching.
        // The buttons switched here are put back by leavePlayback.
        playback_ = true;
        Frame1_->show();
        for (QPushButton* playback : cmdReplay_)
            playback->setEnabled(true);
        eStop_->setEnabled(true);
        for (QPushButton* teaching : cmdTeach_)
            teaching->setEnabled(false);
        btnOutput_->setEnabled(false);
        btnScreen_[0]->setEnabled(false);
        break;
    default:
        break;
    }
}

void frmTeachByMouse::btnOutput_Click()
{
    if (inCall() || teach_.refuseWhenFull())
        return;
    // The window stays disabled while the output dialog is up; closing the dialog enables it
    // again.
    setEnabled(false);
    frmTeachOutput::ShowFor(this, false, [this] { showStepCount(); });
}

void frmTeachByMouse::btnData_Click(int Index)
{
    if (inCall())
        return;
    switch (Index) {
    case 0:
        if (teach_.recordStep())
            showStepCount();
        break;
    case 1:
        if (teach_.dropStep())
            showStepCount();
        break;
    case 2:
        btnSave_Click();
        break;
    case 3:
        btnLoad_Click();
        break;
    default:
        break;
    }
}

void frmTeachByMouse::arcDefined()
{
    // Last step of OK in frmTeachCir, which has by then filled the pending arc and the speed rows.
    teach_.arcDefined();
}
