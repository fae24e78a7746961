#pragma once
// The "Zero Subroutine Stack" dialog: reset the controller's subroutine stack
// or take one return off it. The wording lives in instructions/flow/ThreadTiming.h.
#include "instructions/flow/dialogs/OneRowFlowDialog.h"

#include <array>

class frmProgFlowZS : public OneRowFlowDialog, public DialogInstance<frmProgFlowZS> {
    Q_OBJECT
public:
    explicit frmProgFlowZS(ProgramModel& model);

    void btnDone_Click() override;
    void setOption(int option);

private:
    std::array<QRadioButton*, 2> endOpt_{};
};
