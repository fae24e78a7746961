#pragma once
// The online servo page of one axis: its gains, servo smoothing and encoder
// types. Nothing reaches the table before DONE, which checks each box,
// makes the axis a servo and hands back to the configure page; CANCEL and
// the close box leave the axis as it was.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "setup/dialogs/PageControls.h"


class frmSetup2 : public CoreDialog, public DialogInstance<frmSetup2> {
    Q_OBJECT
public:
    // Opens the page for the axis, filled from the table.
    static QWidget* Open(int axis);
    void btnDone_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmSetup2>;
    frmSetup2();
    void fill(int axis);

    int axis_ = 0;
    bool done_ = false;
    ServoPageControls c_;
};
