#pragma once
// Teaching by mouse without widgets: the running position and the target,
// the pen and the path on the drawing area, the speed lines, the line,
// one-axis and arc moves forward and back (sent, waited for and added to the
// path), and the playback of the step table. Offline a move is only drawn;
// live it is also made and waited for. A move cut short by "[]" or left
// without a poll reply is neither drawn nor added to the path. The window
// shows what happens, and locks its controls while a call runs, through
// MouseTeachView; messages go through TeachInform.
#include "teach/MouseReplay.h"
#include "teach/TeachDrawing.h"
#include "teach/TeachLink.h"

#include <QPointF>

#include <array>
#include <vector>

// The colour a move draws in: the ink, or the background that wipes a line
// stepped back.
enum class TeachPen { Ink, Background };

// The control that stays usable while a call runs: "[]" for a move, E-STOP
// for a playback.
enum class TeachCall { Move, Playback };

class MouseTeachView : public ReplaySink {
public:
    // The values of the speed, acceleration and deceleration rows.
    virtual std::array<int, 3> speedValues() const = 0;
    virtual void drawLine(const DrawnLine& line, TeachPen pen) = 0;
    virtual void drawArc(const DrawnArc& arc, TeachPen pen) = 0;
    virtual void erase() = 0;
    // A move asked for without a speed: the parameter panel is shown.
    virtual void askMotionParameters() = 0;
    virtual void beginCall(TeachCall call) = 0;
    virtual void endCall() = 0;
};

class MouseTeach : private MouseReplaySink {
public:
    MouseTeach(TeachLink& link, MouseTeachView& view);

    // In user units.
    std::array<double, 4>& running() { return running_; }
    const std::array<double, 4>& running() const { return running_; }
    std::array<double, 4>& target() { return targetPos_; }
    // In drawing units: where the pen stands and the target's point.
    QPointF& pen() { return penPoint_; }
    QPointF& click() { return clickPoint_; }

    // The limits of X and Y give the drawing scale.
    void setSpanX(double span);
    void setSpanY(double span);
    DrawingScale drawingScale() const;
    QPointF drawingPoint(double x, double y) const;
    // The vector speeds are sent at this scale (the counts per user unit).
    void setVectorScale(float scale) { teachVectorScale_ = scale; }

    // A speed row's bar moved, or its box took Enter.
    void speedChanged(int row, int value);
    void speedEntered(int row, int value);

    // ">>": the arc pending, else the line (or the one-axis move) to the
    // target. "<<": the last move stepped back, or forward again.
    void moveForward();
    void moveBack();
    // Every move draws in ink from here on.
    void useInk() { pen_ = TeachPen::Ink; }
    // A new pending arc: an arc "<<" needs an arc ">>" after it.
    void arcDefined() { arcBack_ = ArcBack::None; }

    // RECORD: the target, with the speeds and the arc pending, as the next
    // step; DELETE: the last step dropped. False, with the message, when
    // the table is full or empty.
    bool recordStep();
    bool dropStep();
    // True, with the message, when the step table has no room left.
    bool refuseWhenFull() const;

    // Redraws the path kept; clears it down to the pen's point.
    void redrawPath();
    void resetPath();

    // The running position as the controller reports it ("RP"); all 0
    // without a controller.
    void readPosition();

    // STEP (single) or CON'T's one pass over the table, as one call; an
    // empty table is refused with its message and makes no call.
    ReplayEnd replay(bool single);

private:
    bool speedCheck();
    bool pathFull(int newPoints, int newArcs);
    void sendSpeeds();
    void sendAxisSpeeds();
    void linearMove();
    void oneAxisMove();
    void arcMove();
    void stepBack();
    void lineBack();
    void arcBack();
    // The line (or the one-axis move) to the target, with its speed lines,
    // and the arc from the running position, sent and waited for; false
    // when the move was cut short. A line or one-axis move is then drawn and
    // moves the running position and the pen to the target; the arc moves
    // the running position and the target to its end.
    bool runLine();
    bool runAxis(TeachPen pen);
    bool runArc(double radius, double start, double sweep);
    // Waits for a teaching move; false when it was cut short.
    bool awaitMove(const char* expression);
    void drawArcMove(double radius, double start, double sweep, bool record);
    void addPathPoint(const PathPoint& point);

    void showSpeeds(double speed, double accel, double decel) override;
    void showEntry(int number) override;
    void lineTo(const std::array<float, 4>& position) override;
    void arcFromPen(const TeachStep& step) override;

    TeachLink& link_;
    MouseTeachView& view_;
    std::array<double, 4> running_{};
    std::array<double, 4> targetPos_{};
    std::array<double, 4> prevPos_{};
    QPointF penPoint_;
    QPointF clickPoint_;
    QPointF prevPoint_;
    double spanX_ = 0;
    double spanY_ = 0;
    double drawScaleX_ = 0;
    double drawScaleY_ = 0;
    float teachVectorScale_ = 0;
    TeachPen pen_ = TeachPen::Ink;
    std::vector<ArcSeg> arcSegs_;
    int arcCount_ = 0;
    bool drawInk_ = true;
    int backStepped_ = 0;
    // The arc "<<" toggle: the last move was an arc ">>" (or its forward
    // step again), or that arc has been stepped back.
    enum class ArcBack { None, AfterArc, SteppedBack };
    ArcBack arcBack_ = ArcBack::None;
    // The last arc run, for its forward step again.
    double lastArcRadius_ = 0;
    double lastArcStart_ = 0;
    double lastArcSweep_ = 0;
};
