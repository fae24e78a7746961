#pragma once
// The "Tangent Motion" dialog: one arc in the X-Y plane while Z stays tangent
// to the path. DONE puts the title and the detail row into the program list
// and builds the record with its code. The wording lives in
// instructions/motion/TangentMove.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/motion/TangentMove.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class SmoothnessControls;
class ValueBox;

class frmProgMotTN : public InstructionDialog, public DialogInstance<frmProgMotTN> {
    Q_OBJECT
public:
    explicit frmProgMotTN(ProgramModel& model);


    void btnDone_Click() override;
    void dirOpt_Click();

    // What the loader sets: the values of a detail row.
    void setValues(const TangentMove::Move& values);

private:
    void checkValue(int index, const QString& text);
    TangentMove::Move currentMove() const;

    std::vector<ValueBox*> moveBoxes_;  // in the order of the move's fields
    std::vector<ValueBox*> axisBoxes_;  // txtTNScale, txtTNOffset
    std::array<QLabel*, 4> motUnit_{};
    std::array<QRadioButton*, 2> dirOpt_{};
    SmoothnessControls* smoothness_ = nullptr;
    QString sweepSign_;
};
