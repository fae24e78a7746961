#pragma once
// The "PID Gains" dialog: one frame per axis with its proportional,
// integral and derivative gain, each a box coupled to a scroll bar in
// eighths, quarters or halves of the gain. Only servo axes are offered
// while a controller answers; every axis while none does. The wording
// lives in instructions/config/PidGains.h.
#include "instructions/config/PidGains.h"
#include "instructions/config/dialogs/ConfigDialog.h"

class BoxBarCoupling;
class QGroupBox;
class ValueBox;

class frmProgServoPID : public ConfigDialog, public DialogInstance<frmProgServoPID> {
    Q_OBJECT
public:
    explicit frmProgServoPID(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    // Set while a loader fills the boxes: the couplings stay inert.
    bool PidLoading = false;
    std::array<bool, 4> included_{};
    std::array<QGroupBox*, 4> frames_{};
    std::array<std::array<ValueBox*, 4>, 3> boxes_{};
    std::array<std::array<BoxBarCoupling*, 4>, 3> couplings_{};
};

void LoadProgServoPID(ProgramModel& model, const QString& Temp);
