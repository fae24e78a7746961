#pragma once
// The "Position Latch" dialog: the axes whose position latch is armed. The
// wording lives in instructions/config/ArmLatch.h.
#include "instructions/config/dialogs/AxisChoiceDialog.h"

class frmProgCfgAL : public AxisChoiceDialog, public DialogInstance<frmProgCfgAL> {
    Q_OBJECT
public:
    explicit frmProgCfgAL(ProgramModel& model);
};

void LoadProgCfgAL(ProgramModel& model, const QString& Temp);
