#pragma once
// The "Integrator Limit" dialog: the voltage limit of the integrator output
// per axis, -9.998 to 9.998 volts. The wording lives in
// instructions/config/VoltageLimit.h.
#include "instructions/config/dialogs/VoltageLimitDialog.h"

class frmProgLmtIL : public VoltageLimitDialog, public DialogInstance<frmProgLmtIL> {
    Q_OBJECT
public:
    explicit frmProgLmtIL(ProgramModel& model);

    void btnDone_Click() override;
};

void LoadProgLmtIL(ProgramModel& model, const QString& Temp);
