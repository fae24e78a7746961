#pragma once
// The "Stepper Pulse Duration" dialog, opened only by its loader for a row
// of an older program or of its own DONE. The wording lives in
// instructions/config/StepperPulse.h.
#include "instructions/config/StepperPulse.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class frmProgCfgCN : public ConfigDialog, public DialogInstance<frmProgCfgCN> {
    Q_OBJECT
public:
    explicit frmProgCfgCN(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    std::array<QRadioButton*, 3> stepOpt_{};
    QString PulseCode = QStringLiteral("1");
};

void LoadProgCfgCN(ProgramModel& model, const QString& Temp);
