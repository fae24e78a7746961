#pragma once
// The "Label" dialog: one name, written as "#Label #NAME." with the code "%#NAME".
// A label of the configuration section is reopened and written back in its
// " configuration." form. The wording lives in instructions/flow/LabelJump.h.
#include "instructions/common/InstructionDialog.h"

class NameBox;

class frmProgFlowLabel : public InstructionDialog, public DialogInstance<frmProgFlowLabel> {
    Q_OBJECT
public:
    explicit frmProgFlowLabel(ProgramModel& model);

    void btnDone_Click() override;
    // What the loader sets.
    void setLabel(const QString& name, bool configuration);

private:
    NameBox* txtName_ = nullptr;
    bool configuration_ = false;
};
