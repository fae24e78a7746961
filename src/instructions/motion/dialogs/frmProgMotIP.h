#pragma once
// The "Incremental Position" dialog (kind 212). The wording lives in
// instructions/motion/IncrementalPosition.h.
#include "instructions/motion/IncrementalPosition.h"
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class ValueBox;

class frmProgMotIP : public AxisStatementDialog, public DialogInstance<frmProgMotIP> {
    Q_OBJECT
public:
    explicit frmProgMotIP(ProgramModel& model);
    void btnDone_Click() override;
    void axisOpt_Click(int axis);
    // What the loader sets: the groups of a row, with the row's own units.
    void setAxes(const IncrementalPosition::Axes& axes);

private:
    std::vector<QCheckBox*> axisOpt_;
    std::array<ValueBox*, 4> txtER_{};
    std::array<QLabel*, 4> unit_{};
};
