#pragma once
// The "Communication Interrupt" dialog: how each port interrupts the program
// and whether port 1 carries operator data. Its HELP has no action. The
// wording lives in instructions/config/Communication.h.
#include "instructions/config/Communication.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class frmProgCfgCI : public ConfigDialog, public DialogInstance<frmProgCfgCI> {
    Q_OBJECT
public:
    explicit frmProgCfgCI(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    std::array<std::array<QRadioButton*, 4>, 2> port_{};
    std::array<QRadioButton*, 2> liveDataOpt_{};
};

void LoadProgCfgCI(ProgramModel& model, const QString& Temp);
