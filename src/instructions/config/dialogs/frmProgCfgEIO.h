#pragma once
// The "Extended I/O Configuration" dialog: each bank of extended points as
// outputs or inputs. It has no section option; the statement always goes to
// the configuration section. The wording lives in
// instructions/config/ExtendedIoConfig.h.
#include "instructions/config/ExtendedIoConfig.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class frmProgCfgEIO : public ConfigDialog, public DialogInstance<frmProgCfgEIO> {
    Q_OBJECT
public:
    explicit frmProgCfgEIO(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    // Per bank: option 0 "OUTPUT", option 1 "INPUT".
    std::array<std::array<QRadioButton*, 2>, 3> banks_{};
};

void LoadProgCfgEIO(ProgramModel& model, const QString& Temp);
