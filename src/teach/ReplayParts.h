#pragma once
// What both playback engines share: the end of a call after a wait, an
// output entry, the waiting message of an input wait, and the walk over the
// entries with the speed lines sent only when changed within a call.
#include "teach/MouseReplay.h"
#include "teach/TeachCode.h"

#include <QString>

#include <array>

ReplayEnd EndOfWait(TeachLink& link, WaitResult result);

void SendOutput(TeachLink& link, const TeachStep& step);

// " Waiting for input #n goes HIGH !!!" or "... goes LOW !!!".
QString InputWaitText(const TeachStep& step);

// The cycles CON'T runs, the typed number rounded; 0, with "Please specify
// number of cycles !!!", when the text gives none.
int ReplayCycles(const QString& text);

// One playback call over entries first to last: each entry by its kind, the
// bars showing its speeds first, the step display after it; the call ends at
// an entry that does not end Done and at a stop asked for between entries.
class StepReplayer {
public:
    StepReplayer(TeachLink& link, ReplaySink& sink, int maxAxisIndex);
    virtual ~StepReplayer() = default;
    ReplayEnd run(const TeachStep* steps, int first, int last);

protected:
    virtual ReplayEnd waitOrOutput(const TeachStep& step, StepKind kind, bool single) = 0;
    virtual ReplayEnd arc(const TeachStep& step) = 0;
    virtual ReplayEnd linear(const TeachStep& step) = 0;
    virtual ReplayEnd oneAxis(const TeachStep& step) = 0;
    virtual void afterEntry() {}

    // Sends the step's speed lines that changed within the call, uncut.
    void sendSpeeds(const TeachStep& step, float scale);
    // The one-axis move: speeds, "PA", the stop check, "BGX" and its wait;
    // the running position of X becomes the target once it has ended.
    ReplayEnd pointMove(const TeachStep& step, float scale, double& runningX);

    TeachLink& link_;
    ReplaySink& sink_;
    const int lastAxis_;
    SpeedLines speeds_;
};
