#pragma once
// The "Configure Communication" chooser: closes itself and opens the port-2
// or the interrupt dialog, handing its edit modes over to it.
#include "instructions/common/InstructionDialog.h"

#include <array>

class frmProgCfgCOMM : public InstructionDialog, public DialogInstance<frmProgCfgCOMM> {
    Q_OBJECT
public:
    explicit frmProgCfgCOMM(ProgramModel& model);

    void btnDone_Click() override;

private:
    std::array<QRadioButton*, 2> endOpt_{};
};
