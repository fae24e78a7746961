#pragma once
// The "Position Limit" dialog: the forward and backward software limits of
// each axis in user units, each box coupled to a scroll bar of whole units.
// A typed character that leaves no number, or a count beyond 32 bits, is
// taken back with the range message; while an existing statement is edited
// the boxes take any text and the bars stay, and DONE refuses what gives no
// count. The wording lives in
// instructions/config/PositionLimit.h.
#include "instructions/config/dialogs/ConfigDialog.h"

class BoxBarCoupling;
class QScrollBar;
class ValueBox;

class frmProgLmtPL : public ConfigDialog, public DialogInstance<frmProgLmtPL> {
    Q_OBJECT
public:
    explicit frmProgLmtPL(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    enum Side { Forward = 0, Backward = 1 };
    QString rangeMessage(Side side, int axis) const;
    // Enter in a box holding a value: the bar takes it, or the range message
    // puts the bar's value back.
    void txt_Enter(Side side, int axis);

    // Set for the whole edit of an existing statement.
    bool ModifyMode = false;
    // The last key that went down in a box was the main keyboard's minus.
    bool MainMinusLast = false;
    QStringList units_;
    std::array<std::array<ValueBox*, 4>, 2> boxes_{};
    std::array<std::array<QScrollBar*, 4>, 2> bars_{};
    std::array<std::array<BoxBarCoupling*, 4>, 2> couplings_{};
};

void LoadProgLmtPL(ProgramModel& model, const QString& Temp);
