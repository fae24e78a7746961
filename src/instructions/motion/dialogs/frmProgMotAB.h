#pragma once
// The "Abort Motion" dialog (kind 201). The wording lives in
// instructions/motion/AbortMotion.h.
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <array>

class QRadioButton;

class frmProgMotAB : public AxisStatementDialog, public DialogInstance<frmProgMotAB> {
    Q_OBJECT
public:
    explicit frmProgMotAB(ProgramModel& model);
    void btnDone_Click() override;
    // What the loader sets.
    void setKeepsProgram(bool keepProgram);

private:
    std::array<QRadioButton*, 2> endOpt_{};
};
