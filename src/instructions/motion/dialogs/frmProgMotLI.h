#pragma once
// The "Linear Interpolation" dialog: a statement of two to four axes moving
// together, one move row per ADD. Each ADD puts its row into the program list
// at once; DONE builds the record from the dialog's listing, shows its code
// and has the editor rebuild every record from the list. The wording lives in
// instructions/motion/LinearInterp.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/motion/LinearInterp.h"

#include <array>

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

    // What the loader sets.
    void setAxisTicked(int k, bool ticked);
    void chooseAxis(int r, const QString& letter);
    void setDisp(int k, const QString& text);
    void setPara(int i, const QString& text);
    void setSmoothness(const QString& text);
    void setContinued(bool continued);
    void setContinuousToNext(bool toNext);
    // The reopened row's trippoint ending and form, kept by the next ADD.
    void setNoTrippoint(bool declined) { NoTrippoint = declined ? 1 : 0; }
    void setShortForm(bool shortForm) { shortForm_ = shortForm; }

    QString listingRow(int i) const;
    int listingCount() const;

private:
    QString axisText(int k) const;
    QString dispUnit(int k) const;
    void setDispUnit(int k, int axis);
    void setRateUnits(int axis);
    void setTypeForCount();
    // The move of the dialog's boxes; the short form takes the assigned axes only.
    LinearInterp::Move currentMove(const QString& accel, const QString& decel, bool shortForm,
                                   bool noTrippoint) const;

    std::array<QCheckBox*, 4> axisSel_{};
    std::array<QComboBox*, 4> comboListAxis_{};
    std::array<QLabel*, 4> axisLabel_{};
    std::array<ValueBox*, 4> disp_{};
    std::array<QLabel*, 7> motUnit_{};
    std::array<QRadioButton*, 2> typeOpt_{};
    std::array<ValueBox*, 3> para_{};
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
