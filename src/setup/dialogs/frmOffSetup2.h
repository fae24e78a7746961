#pragma once
// The offline servo page of one axis: it starts from the table and the
// axis' stored servo text; DONE stores the values, writes the servo text to
// the offline defaults and marks the axis a servo. CANCEL and the close box
// leave the axis as it was.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "setup/dialogs/PageControls.h"

class frmOffSetup2 : public CoreDialog, public DialogInstance<frmOffSetup2> {
    Q_OBJECT
public:
    static QWidget* Open(int axis);
    void btnDone_Click();

    int OffSetupAxis = 0;
    int AuxChoice = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmOffSetup2>;
    frmOffSetup2();
    void fill();
    void smoothEntered();
    void gainEntered(QLineEdit* gain);

    bool done_ = false;
    ServoPageControls c_;
};
