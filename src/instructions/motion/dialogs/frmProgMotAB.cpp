/*
 * Turns a choice of two abort forms into an abort row; index 1 of endOpt_ means the program is
 * kept, both when the loader sets it and when DONE reads it.
 */
#include "instructions/motion/dialogs/frmProgMotAB.h"

#include "instructions/motion/AbortMotion.h"

#include <QRadioButton>

frmProgMotAB::frmProgMotAB(ProgramModel& model)
    : AxisStatementDialog(QStringLiteral("frmProgMotAB"), QStringLiteral("Abort Motion"), {5088, 1956},
                          QStringLiteral("Abort Motion - Message"), model)
{
    endOpt_ = addOptionPair(QStringLiteral("Frame1"), QStringLiteral(" Define Abort "), {120, 60, 4800, 1020},
                            QStringLiteral("endOpt"),
                            {QStringLiteral("Abort Motion And Program"),
                             QStringLiteral("Abort Motion Without Aborting Program")},
                            {180, 300, 4500, 255}, {0, 360});
    // One option is set from the start, so DONE has a choice to read even if the user touches
    // nothing.
    endOpt_[0]->setChecked(true);
    addButtons({120, 1260}, {1620, 0}, {1455, 375});
}

void frmProgMotAB::setKeepsProgram(bool keepProgram)
{
    endOpt_[keepProgram ? 1 : 0]->setChecked(true);
}

void frmProgMotAB::btnDone_Click()
{
    finishRow(AbortMotion::Kind, AbortMotion::Row(endOpt_[1]->isChecked()), &AbortMotion::Code);
}
