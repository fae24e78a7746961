#pragma once
// The offline stepper page of one axis: DONE stores the stepper smoothing,
// writes it to the offline defaults and marks the axis a stepper. CANCEL and
// the close box leave the axis as it was.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "setup/dialogs/PageControls.h"

class frmOffSetup3 : public CoreDialog, public DialogInstance<frmOffSetup3> {
    Q_OBJECT
public:
    static QWidget* Open(int axis);
    void btnDone_Click();

    int OffStepperAxis = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmOffSetup3>;
    frmOffSetup3();

    bool done_ = false;
    StepperPageControls c_;
};
