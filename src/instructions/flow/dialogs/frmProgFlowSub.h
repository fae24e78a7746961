#pragma once
// The "Subroutine" dialog: a named subroutine or one of the controller's
// automatic routines. DONE opens the routine: its digit goes on the
// open-routine stack and the statement goes one section level deeper. The
// wording lives in instructions/flow/Routines.h.
#include "instructions/common/InstructionDialog.h"

#include <array>

class NameBox;
class QComboBox;

class frmProgFlowSub : public InstructionDialog, public DialogInstance<frmProgFlowSub> {
    Q_OBJECT
public:
    explicit frmProgFlowSub(ProgramModel& model);

    void btnDone_Click() override;
    // What the loader sets.
    void setRoutine(int option, const QString& name);

private:
    int chosenOption() const;

    std::array<QRadioButton*, 6> subName_{};
    NameBox* txtName_ = nullptr;
    QComboBox* CmbSbName_ = nullptr;
};
