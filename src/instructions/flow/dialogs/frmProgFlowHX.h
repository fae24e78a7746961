#pragma once
// The "Halt  Program" dialog: halt one thread or all. The wording lives in
// instructions/flow/ThreadTiming.h.
#include "instructions/flow/dialogs/OneRowFlowDialog.h"

class QComboBox;

class frmProgFlowHX : public OneRowFlowDialog, public DialogInstance<frmProgFlowHX> {
    Q_OBJECT
public:
    explicit frmProgFlowHX(ProgramModel& model);

    void btnDone_Click() override;
    void setThread(int index);

private:
    QComboBox* halt_ = nullptr;
    int SelectedThread = 0;
};
