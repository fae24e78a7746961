#pragma once
// The "Begin Motion" dialog (kind 210). The wording lives in
// instructions/motion/BeginStopMotion.h.
#include "instructions/motion/dialogs/BeginStopDialog.h"

class frmProgMotBG : public BeginStopDialog, public DialogInstance<frmProgMotBG> {
    Q_OBJECT
public:
    explicit frmProgMotBG(ProgramModel& model);
    void btnDone_Click() override;
};
