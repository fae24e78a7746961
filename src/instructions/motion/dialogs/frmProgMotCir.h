#pragma once
// The "2D Circular Motion" dialog: arcs in the plane of two axes, one move row
// per ADD, with the arc preview at the right of its " Define &Move " frame.
// Each ADD puts its row into the program list at once; DONE builds the record
// from the dialog's list, shows its code and has the editor rebuild every
// record from the list. The wording lives in instructions/motion/CircularMove.h,
// the preview's geometry in instructions/motion/ArcPreview.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/motion/CircularMove.h"

#include <array>
#include <vector>

class ArcPreviewSurface;
class ClickLabel;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class SmoothnessControls;
class ValueBox;

class frmProgMotCir : public InstructionDialog, public DialogInstance<frmProgMotCir> {
    Q_OBJECT
public:
    explicit frmProgMotCir(ProgramModel& model);


    void btnDone_Click() override;
    // ADD; false when it added no row.
    bool btnAdd_Click();
    // A click on an axis-direction label of the preview (4 and 5 flip it).
    void LabDeg1_Click(int Index);
    // The right-zero frames of the preview (chosen by the caption of LabDeg1(3)).
    void CtlMoveDemo1();
    // One tick of the preview.
    void UpdateMoveDemo();

    void comboListX_Click();
    void comboListY_Click();
    void optVM_Click();
    void dirOpt_Click();

    // What the loader sets: the values of a move row.
    void setValues(const CircularMove::Move& values);

    int DemoPlaceCount = 0;

protected:
    void Form_Activate() override;

private:
    void choosePlane(const QString& first, const QString& second);
    void setContinued(bool continued);
    void setClockwise(bool clockwise);
    QString plane() const;
    void setUnits(int axis);
    void textKeyDown(ValueBox* box, QKeyEvent* event);
    void checkValue(int index, const QString& text);
    CircularMove::Move currentMove() const;

    QComboBox* comboListX_ = nullptr;
    QComboBox* comboListY_ = nullptr;
    QCheckBox* optVM_ = nullptr;
    std::vector<ValueBox*> moveBoxes_;  // in the order of the move's fields
    std::array<ValueBox*, 6> Text1_{};  // the same boxes by their index
    std::array<QLabel*, 9> Label1_{};
    std::array<QLabel*, 4> motUnit_{};
    std::array<QRadioButton*, 2> dirOpt_{};
    std::array<QRadioButton*, 2> optVE_{};
    SmoothnessControls* smoothness_ = nullptr;
    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    ArcPreviewSurface* Picture1_ = nullptr;
    QTimer* Timer1_ = nullptr;

    QString sweepSign_;
    bool noTrippoint_ = false;
    CircularMove::DialogScales scales_;
};
