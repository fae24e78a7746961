#pragma once
// The online stepper page of one axis: its stepper smoothing, 1 to 16. DONE
// makes the axis a stepper, sends "KS" with its value at once and reads its
// prompt, then hands back to the configure page; CANCEL and the close box
// leave the axis as it was.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "setup/dialogs/PageControls.h"


class frmSetup3 : public CoreDialog, public DialogInstance<frmSetup3> {
    Q_OBJECT
public:
    static QWidget* Open(int axis);
    void btnDone_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmSetup3>;
    frmSetup3();

    int axis_ = 0;
    bool done_ = false;
    bool sending_ = false;
    StepperPageControls c_;
};
