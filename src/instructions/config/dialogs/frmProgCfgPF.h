#pragma once
// The "Position Format" dialog: the digits the controller prints positions
// with. Always a configuration statement. The wording lives in
// instructions/config/PositionFormat.h.
#include "instructions/config/dialogs/ConfigDialog.h"

class DigitFormatBoxes;

class frmProgCfgPF : public ConfigDialog, public DialogInstance<frmProgCfgPF> {
    Q_OBJECT
public:
    explicit frmProgCfgPF(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    DigitFormatBoxes* format_ = nullptr;
};

void LoadProgCfgPF(ProgramModel& model, const QString& Temp);
