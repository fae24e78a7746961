#pragma once
// The "Interrupt" dialog: the inputs whose falling edge interrupts the
// program, collected one at a time, or the disabling of input interrupts,
// placed in the main program or the configuration section. DONE offers to add
// the #ININT routine the interrupt jumps to. The wording lives in
// instructions/flow/InputInterrupt.h.
#include "instructions/common/InstructionDialog.h"

#include <array>

class QComboBox;
class QLineEdit;

class frmProgFlowII : public InstructionDialog, public DialogInstance<frmProgFlowII> {
    Q_OBJECT
public:
    explicit frmProgFlowII(ProgramModel& model);

    void btnAdd_Click();
    void btnUndo_Click();
    void btnClear_Click();
    void Command1_Click();
    void btnDone_Click() override;

private:
    void offerInterruptRoutine();

    QComboBox* inList_ = nullptr;
    QLineEdit* txtPrint_ = nullptr;
    std::array<QRadioButton*, 2> btnLoc_{};
    QString InputList;
    int InputCount = 0;
};
