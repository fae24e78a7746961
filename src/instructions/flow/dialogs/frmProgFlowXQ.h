#pragma once
// The "Execute Program" dialog: start a thread at a label. Starting a thread
// ends the open routine, as the controller's thread start leaves it. The
// wording lives in instructions/flow/ThreadTiming.h.
#include "instructions/flow/dialogs/OneRowFlowDialog.h"

class NameBox;
class QComboBox;

class frmProgFlowXQ : public OneRowFlowDialog, public DialogInstance<frmProgFlowXQ> {
    Q_OBJECT
public:
    explicit frmProgFlowXQ(ProgramModel& model);

    void btnDone_Click() override;
    void setExecute(const QString& name, const QString& thread);

private:
    NameBox* txtName_ = nullptr;
    QComboBox* thread_ = nullptr;
};
