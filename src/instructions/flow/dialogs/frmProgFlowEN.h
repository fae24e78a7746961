#pragma once
// The "End" dialog: the end of the routine on top of the open-routine stack,
// with the return commands that suit it; the communication-interrupt routine's
// ends are chosen in frmProgFlowENIT, to which DONE hands over. A reopened end
// serves the routine its own row ends. The wording lives in
// instructions/flow/Routines.h.
#include "instructions/flow/dialogs/RoutineEndDialog.h"

class frmProgFlowEN : public RoutineEndDialog, public DialogInstance<frmProgFlowEN> {
    Q_OBJECT
public:
    explicit frmProgFlowEN(ProgramModel& model);

    void btnDone_Click() override;
    // What the loader sets: the option and the routine the row ends.
    void setEnd(int option, int digit);

protected:
    void Form_Unload() override;

private:
    void offerFor(int digit);

    int digit_ = 0;
};

class frmProgFlowENIT : public RoutineEndDialog, public DialogInstance<frmProgFlowENIT> {
    Q_OBJECT
public:
    explicit frmProgFlowENIT(ProgramModel& model);

    void btnDone_Click() override;
    void setOption(int option);
    int option() const { return chosenOption(); }
};
