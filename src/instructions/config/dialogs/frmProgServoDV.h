#pragma once
// The "Dual Loop" dialog: dual-loop operation on or off per axis. The
// wording lives in instructions/config/DualLoop.h.
#include "instructions/config/dialogs/EnableAxesDialog.h"

class frmProgServoDV : public EnableAxesDialog, public DialogInstance<frmProgServoDV> {
    Q_OBJECT
public:
    explicit frmProgServoDV(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);
};

void LoadProgServoDV(ProgramModel& model, const QString& Temp);
