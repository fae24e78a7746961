#pragma once
// The "Motor Disable Upon Error" dialog: the axes whose motor the controller
// switches off on a position error. The wording lives in
// instructions/config/MotorOffOnError.h.
#include "instructions/config/dialogs/EnableAxesDialog.h"

class frmProgLmtOE : public EnableAxesDialog, public DialogInstance<frmProgLmtOE> {
    Q_OBJECT
public:
    explicit frmProgLmtOE(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);
};

void LoadProgLmtOE(ProgramModel& model, const QString& Temp);
