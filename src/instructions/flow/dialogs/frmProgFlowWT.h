#pragma once
// The "Wait" dialog: a pause of a whole number of milliseconds. The wording
// lives in instructions/flow/ThreadTiming.h.
#include "instructions/flow/dialogs/OneRowFlowDialog.h"

class QLineEdit;

class frmProgFlowWT : public OneRowFlowDialog, public DialogInstance<frmProgFlowWT> {
    Q_OBJECT
public:
    explicit frmProgFlowWT(ProgramModel& model);

    void btnDone_Click() override;
    void setTime(const QString& time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtName_ = nullptr;
};
