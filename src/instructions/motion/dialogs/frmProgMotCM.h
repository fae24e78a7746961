#pragma once
// The "Contour Mode" dialog: incremental segments of the chosen axes, each
// over a time interval, one segment row per ADD; the first ADD writes the
// title and fixes the axes. The wording lives in
// instructions/motion/ContourMove.h.
#include "instructions/motion/ContourMove.h"
#include "instructions/motion/dialogs/AxisMoveDialog.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class ValueBox;

class frmProgMotCM : public AxisMoveDialog, public DialogInstance<frmProgMotCM> {
    Q_OBJECT
public:
    explicit frmProgMotCM(ProgramModel& model);

    void btnDone_Click() override;
    bool btnAdd_Click() override;
    void btnRemove_Click();
    void axisSel_Click(int Index);

    // What the loader sets: the axes, displacements, units and interval of
    // a segment row.
    void setValues(const ContourMove::Segment& values);

protected:
    void Form_Activate() override;

private:
    QString tickedAxes() const;
    void setAxesEnabled(bool enabled);
    // The program-list rows of the listing's rows, -1 for a row the list
    // does not hold (added in view-code or modify mode).
    void notePlacedRows(const QStringList& before, bool withTitle);
    void removeListRow(int item);

    std::array<QCheckBox*, 4> axisSel_{};
    std::array<QLabel*, 4> axisLabel_{};
    std::array<ValueBox*, 4> disp_{};
    std::array<QLabel*, 4> motUnit_{};
    QComboBox* DTlist_ = nullptr;
    std::vector<int> programRows_;  // by listing item
};
