#pragma once
// The equation builder "Mathematical Equation". Opened from the palette or on
// an equation row it builds the equation statement, one program-list row per
// ADD; opened by a dialog that composes a condition (MathCaller 1, 2 or 3) it
// hands the equation box back to that dialog through ConditionCaller and
// leaves the program and the edit modes alone. The wording lives in
// instructions/flow/MathEquation.h.
#include "instructions/common/InstructionDialog.h"

#include <QPointer>
#include <vector>

class ConditionCaller;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class ValueBox;

class frmProgMath : public InstructionDialog, public DialogInstance<frmProgMath> {
    Q_OBJECT
public:
    explicit frmProgMath(ProgramModel& model);

    void btnDone_Click() override;
    void btnCancel_Click();
    bool btnAdd_Click();
    void btnRemove_Click();
    void btnCntlrPara_Click();

    // What the loader sets: the equation row being changed.
    void setRow(const QString& row);
    // The operand picker's result, appended to the equation box.
    void appendText(const QString& text);

protected:
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool conditionMode() const;
    ConditionCaller* caller() const;
    // The rows one ADD put into the program list, found by comparing the
    // list before and after it; every row the builder placed moves with
    // later insertions before it.
    void notePlacedRows(const QStringList& before, const QStringList& after);
    // A listing entry taken out, with the program-list row its ADD placed
    // while that row still holds it.
    void removeEntry(int entry);
    // The title row the builder placed, once no equation row is left under it.
    void dropEmptyTitle();

    ValueBox* txtEQ_ = nullptr;
    QComboBox* varList_ = nullptr;
    QComboBox* arrList_ = nullptr;
    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnRemove_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPointer<QWidget> callerWindow_;
    // The row the loader opened, which View Code shows the code of.
    QString openedRow_;
    // Program-list row of each listing entry (-1 when ADD placed none), and
    // of the title row the first ADD placed.
    std::vector<int> placedRows_;
    int placedTitle_ = -1;
    // DONE or CANCEL settled the rows; a close box keeps them.
    bool settled_ = false;
};
