#pragma once
// The "Dedicated Inputs" dialog: the active level of the limit switch, home
// switch and position latch inputs, in the configuration section or in the
// program. The wording lives in instructions/config/DedicatedInputs.h.
#include "instructions/config/DedicatedInputs.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class frmProgIOSW : public ConfigDialog, public DialogInstance<frmProgIOSW> {
    Q_OBJECT
public:
    explicit frmProgIOSW(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    // Per input (limit, home, latch): option 0 "Active Low", 1 "Active High".
    std::array<std::array<QRadioButton*, 2>, 3> levels_{};
};

void LoadProgIOSW(ProgramModel& model, const QString& Temp);
