#pragma once
// The "Home" dialog: searches of the home switch, a switch edge or the index
// pulse on one or more axes, one search row per ADD. Its ADD is `btnDone`
// and its DONE `btnUpdate`. The wording lives in
// instructions/motion/HomeMove.h.
#include "instructions/motion/HomeMove.h"
#include "instructions/motion/dialogs/AxisMoveDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class ValueBox;

class frmProgMotHom : public AxisMoveDialog, public DialogInstance<frmProgMotHom> {
    Q_OBJECT
public:
    explicit frmProgMotHom(ProgramModel& model);

    // DONE (`btnUpdate`).
    void btnDone_Click() override;
    // ADD (`btnDone`).
    bool btnAdd_Click() override;
    void typeOpt_Click(int Index);
    void dirOpt_Click();
    void comboListX_Click();

    // What the loader sets: the values of a search row.
    void setValues(const HomeMove::SearchValues& values);

private:
    QString valueRule(const QString& text) const;

    std::array<QRadioButton*, 3> typeOpt_{};
    std::array<QCheckBox*, 4> axisChk_{};
    std::array<QRadioButton*, 2> dirOpt_{};
    QGroupBox* dirFrame_ = nullptr;
    std::array<QLabel*, 3> Label1_{};   // Label1(2) to Label1(4)
    std::array<ValueBox*, 3> text1_{};  // text1(2) to text1(4)
    std::array<QLabel*, 3> motUnit_{};
    QComboBox* comboListX_ = nullptr;
    QString directionSign_;
    bool noTrippoint_ = false;  // the answer a reopened row gives in view-code mode
};
