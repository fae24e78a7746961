/*
 * Collects the stop choice from the shared begin/stop dialog, settles whether a trippoint follows
 * the move, and finishes a single row with StopCode as its code generator.
 */
#include "instructions/motion/dialogs/frmProgMotST.h"

using namespace BeginStopMotion;

frmProgMotST::frmProgMotST(ProgramModel& model)
    : BeginStopDialog(QStringLiteral("frmProgMotST"), QStringLiteral("Stop Motion"), {4692, 2364},
                      QStringLiteral("Stop Motion - Message"),
                      {QStringLiteral(" Stop Motion "), QStringLiteral("Sequence"),
                       QStringLiteral("Stop Program and All Axes ")},
                      model)
{
}

void frmProgMotST::btnDone_Click()
{
    // Stopping everything skips the question; for a single choice, any answer but Yes sets
    // noTrippoint.
    Choice choice = currentChoice();
    // View Code shows the stored row's code: the row keeps its answer.
    if (!choice.all && !viewCode())
        choice.noTrippoint = message(QStringLiteral("Add {After Move} trippoint to the end of single axis move ?"),
                                     MsgButtons::YesNo, MsgIcon::None)
            != MsgResult::Yes;
    finishRow(StopKind, StopRow(choice), &StopCode);
}
