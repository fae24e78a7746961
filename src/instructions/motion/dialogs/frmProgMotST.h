#pragma once
// The "Stop Motion" dialog (kind 209). The wording lives in
// instructions/motion/BeginStopMotion.h.
#include "instructions/motion/dialogs/BeginStopDialog.h"

class frmProgMotST : public BeginStopDialog, public DialogInstance<frmProgMotST> {
    Q_OBJECT
public:
    explicit frmProgMotST(ProgramModel& model);
    void btnDone_Click() override;
};
