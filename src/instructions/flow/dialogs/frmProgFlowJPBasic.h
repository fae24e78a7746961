#pragma once
// The "Jump" dialog: a jump to a label or a call of a subroutine, unconditional,
// on a digital input (input layout) or while a condition holds (expression
// layout). The condition may be composed in the equation builder, which talks
// to this dialog through ConditionCaller only. The wording lives in
// instructions/flow/LabelJump.h.
#include "instructions/common/ConditionBoxCaller.h"
#include "instructions/common/InstructionDialog.h"
#include "instructions/flow/LabelJump.h"

#include <array>

class NameBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class frmProgFlowJPBasic : public InstructionDialog,
                           public ConditionBoxCaller,
                           public DialogInstance<frmProgFlowJPBasic> {
    Q_OBJECT
public:
    explicit frmProgFlowJPBasic(ProgramModel& model);

    void btnDone_Click() override;
    void jumpOpt_Click(int index);
    void jumpConditionOpt_Click(int index);
    // "Use Math Func" and the double-click on the condition.
    void Func_Click();

    // What the loaders set: the statement's values in its own layout, which
    // can no longer be switched.
    void setJump(const LabelJump::Jump& jump);

    // The equation builder's side.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Unload() override;

private:
    QComboBox* addNameCombo(const QString& name, int left, int top, QWidget* parent);
    bool subroutineTarget() const;
    LabelJump::Layout layout() const;

    std::array<QRadioButton*, 2> jumpOpt_{};
    std::array<QRadioButton*, 2> jumpConditionOpt_{};
    QComboBox* CmbLabName_ = nullptr;
    QComboBox* CmbSbName_ = nullptr;
    std::array<NameBox*, 2> txtName_{};
    QGroupBox* expressionFrame_ = nullptr;
    QLabel* conditionCaption_ = nullptr;
    QWidget* callerDialog() override { return this; }
    QLineEdit* conditionBox() const override { return txtCondition_; }
    bool callerClosing() const override { return closing_; }
    bool conditionAccepted(const QString& condition) const override;

    QLineEdit* txtCondition_ = nullptr;
    QPushButton* Func_ = nullptr;
    QGroupBox* inputFrame_ = nullptr;
    std::array<QLabel*, 2> inputCaptions_{};
    QComboBox* inList_ = nullptr;
    QComboBox* inStatus_ = nullptr;
    QWidget* lastTyped_ = nullptr;
    bool closing_ = false;
};
