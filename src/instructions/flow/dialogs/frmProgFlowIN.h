#pragma once
// The "User Interface" dialog: questions the controller asks the operator at
// run time, each for a variable or a motion quantity of one axis, one
// program-list row per ADD. The wording lives in
// instructions/flow/OperatorInput.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/flow/OperatorInput.h"

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class ValueBox;

class frmProgFlowIN : public InstructionDialog, public DialogInstance<frmProgFlowIN> {
    Q_OBJECT
public:
    explicit frmProgFlowIN(ProgramModel& model);

    // ADD; false when it added no row.
    bool btnAdd_Click();
    void btnDone_Click() override;
    void inpOpt_Click(int Index);

    // What the loader sets: the question of a row.
    void setQuestion(const QString& row);

protected:
    void Form_Unload() override;

private:
    void showUnit();
    // The question the boxes hold, or nothing after its message.
    std::optional<OperatorInput::Question> checkedQuestion();

    ValueBox* txtPrompt_ = nullptr;
    ValueBox* txtName_ = nullptr;
    std::array<QRadioButton*, 2> inpOpt_{};
    std::array<QRadioButton*, 2> comPort_{};
    QComboBox* motPara_ = nullptr;
    QComboBox* axisList_ = nullptr;
    QLabel* axisCaption_ = nullptr;
    QLabel* unitLbl_ = nullptr;
    QListWidget* progList_ = nullptr;
    QListWidget* codeList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    // The row the loader opened, which View Code shows the code of.
    QString openedRow_;
    bool done_ = false;
};
