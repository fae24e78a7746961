#pragma once
// The "Linear Interpolation" dialog: a statement of two to four axes moving
// together, one move row per ADD. Each ADD puts its row into the program list
// at once; DONE builds the record from the dialog's listing, shows its code
// and has the editor rebuild every record from the list. The wording lives in
// instructions/motion/LinearInterp.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/motion/LinearInterp.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class SmoothnessControls;
class ValueBox;

class frmProgMotLI : public InstructionDialog, public DialogInstance<frmProgMotLI> {
    Q_OBJECT
public:
    // The dialog's load: the defaults, the controller's axes and units.
    explicit frmProgMotLI(ProgramModel& model);


    void btnDone_Click() override;
    // ADD; false when it added no row.
    bool btnAdd_Click();

    void axisSel_Click(int k);
    void comboListAxis_Click(int r);
    void typeOpt_Click();
    void optVM_Click();

    // What the loader sets: the values of a move row, with the first
    // `tickedAxes` axis boxes ticked. The row's trippoint ending and form are
    // kept for the next ADD.
    void setValues(const LinearInterp::Move& values, int tickedAxes);

    QString listingRow(int i) const;
    int listingCount() const;

private:
    void setAxisTicked(int k, bool ticked);
    void packAssignedAxes();
    void chooseAxis(int r, const QString& letter);
    void setContinued(bool continued);
    QString axisText(int k) const;
    QString dispUnit(int k) const;
    void setDispUnit(int k, int axis);
    void setRateUnits(int axis);
    void setTypeForCount();
    // The move of the dialog's controls, its trippoint ending aside; the short
    // form takes the assigned axes only.
    LinearInterp::Move currentMove(bool shortForm) const;

    std::array<QCheckBox*, 4> axisSel_{};
    std::array<QComboBox*, 4> comboListAxis_{};
    std::array<QLabel*, 4> axisLabel_{};
    std::array<ValueBox*, 4> disp_{};
    std::array<QLabel*, 7> motUnit_{};
    std::array<QRadioButton*, 2> typeOpt_{};
    std::vector<ValueBox*> para_;  // para(0) to para(2)
    std::array<QLabel*, 7> Label1_{};
    std::array<QRadioButton*, 2> optVE_{};
    QLabel* Label_ = nullptr;
    QCheckBox* optVM_ = nullptr;
    SmoothnessControls* smoothness_ = nullptr;
    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;

    QString MoveAxisLetters;
    int NoTrippoint = 0;
    bool shortForm_ = false;
};
