#pragma once
// The "Following Error" dialog: the error limit of each ticked axis, a box
// in user units coupled to a scroll bar in counts by the axis's controller
// scale. The wording lives in instructions/config/FollowingError.h.
#include "instructions/config/dialogs/ConfigDialog.h"

class BoxBarCoupling;
class QCheckBox;
class QLabel;
class QScrollBar;
class ValueBox;

class frmProgLmtER : public ConfigDialog, public DialogInstance<frmProgLmtER> {
    Q_OBJECT
public:
    explicit frmProgLmtER(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    void axisOpt_Click(int axis);

    std::array<QCheckBox*, 4> axisOpt_{};
    std::array<QScrollBar*, 4> scrlER_{};
    std::array<ValueBox*, 4> txtER_{};
    std::array<QLabel*, 4> Label1_{};
};

void LoadProgLmtER(ProgramModel& model, const QString& Temp);
