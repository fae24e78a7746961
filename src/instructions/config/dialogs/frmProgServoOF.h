#pragma once
// The "Servo Offset" dialog: a bias voltage per servo axis, -10 to 10 volts.
// The wording lives in instructions/config/ServoOffset.h.
#include "instructions/config/dialogs/AxisValueDialog.h"

class frmProgServoOF : public AxisValueDialog, public DialogInstance<frmProgServoOF> {
    Q_OBJECT
public:
    explicit frmProgServoOF(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);
};

void LoadProgServoOF(ProgramModel& model, const QString& Temp);
