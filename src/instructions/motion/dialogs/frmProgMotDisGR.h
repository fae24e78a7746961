#pragma once
// The "Disable Electronic Gearing" dialog (kind 213). The wording lives in
// instructions/motion/DisableGearing.h.
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <array>
#include <vector>

class QCheckBox;

class frmProgMotDisGR : public AxisStatementDialog, public DialogInstance<frmProgMotDisGR> {
    Q_OBJECT
public:
    explicit frmProgMotDisGR(ProgramModel& model);
    void btnDone_Click() override;
    // What the loader sets: the boxes the row names, ticked even when disabled.
    void setAxes(const std::array<bool, 4>& axes);

private:
    std::vector<QCheckBox*> axisChk_;
};
