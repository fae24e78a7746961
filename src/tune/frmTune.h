#pragma once
// The tuning chooser: hands over to automatic or to manual tuning, which
// bring it back when they close.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"

class frmTune : public FrameChild, public DialogInstance<frmTune> {
    Q_OBJECT
public:
    static QWidget* Show();

    // 0 automatic, 1 manual.
    void btnTuning_Click(int Index);
    void btnOK_Click();
    void btnHelp_Click();

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmTune>;
    frmTune();
    void closeForHandover();

    bool unloaded_ = false;
};
