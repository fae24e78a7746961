#pragma once
// The "Feedforward" dialog: the velocity and acceleration feedforward gains
// of each servo axis. The wording lives in instructions/config/Feedforward.h.
#include "instructions/config/dialogs/AxisValueDialog.h"

class frmProgServoFF : public AxisValueDialog, public DialogInstance<frmProgServoFF> {
    Q_OBJECT
public:
    explicit frmProgServoFF(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);
};

void LoadProgServoFF(ProgramModel& model, const QString& Temp);
