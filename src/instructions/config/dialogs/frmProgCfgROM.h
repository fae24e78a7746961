#pragma once
// The "Write to EEPROM" dialog: stores the controller parameters, the
// program or the variables in the controller's non-volatile memory. The
// "Write Program" option is never shown: only a reopened "#Write Program."
// row chooses it. The wording lives in instructions/config/WriteEeprom.h.
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class QRadioButton;

class frmProgCfgROM : public ConfigDialog, public DialogInstance<frmProgCfgROM> {
    Q_OBJECT
public:
    explicit frmProgCfgROM(ProgramModel& model);

    void btnDone_Click() override;
    // The loader's choice from a row.
    void load(const QString& Temp);

private:
    std::array<QRadioButton*, 3> endOpt_{};
};

void LoadProgCfgROM(ProgramModel& model, const QString& Temp);
