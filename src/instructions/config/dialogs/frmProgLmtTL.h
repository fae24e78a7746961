#pragma once
// The "Torque Limit" dialog: the voltage limit of the motor command output
// per axis, 0 to 9.998 volts, in the program or the configuration section.
// The wording lives in instructions/config/VoltageLimit.h.
#include "instructions/config/dialogs/VoltageLimitDialog.h"

class frmProgLmtTL : public VoltageLimitDialog, public DialogInstance<frmProgLmtTL> {
    Q_OBJECT
public:
    explicit frmProgLmtTL(ProgramModel& model);

    void btnDone_Click() override;
};

void LoadProgLmtTL(ProgramModel& model, const QString& Temp);
