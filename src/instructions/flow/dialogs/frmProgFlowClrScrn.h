#pragma once
// The "Clear Screen" dialog: the VXL terminal's screen on the main port, or
// the Pendra hand-held terminal's on either port. The wording lives in
// instructions/flow/ClearScreen.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/flow/ClearScreen.h"

#include <array>

class QRadioButton;

class frmProgFlowClrScrn : public InstructionDialog, public DialogInstance<frmProgFlowClrScrn> {
    Q_OBJECT
public:
    explicit frmProgFlowClrScrn(ProgramModel& model);

    void btnDone_Click() override;
    void comPort_Click(int Index);

    // What the loader sets: the port and screen of a row.
    void setClear(const ClearScreen::Clear& clear);

private:
    std::array<QRadioButton*, 2> comPort_{};
    std::array<QRadioButton*, 2> optMsg_{};
};
