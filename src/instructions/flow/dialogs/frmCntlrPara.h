#pragma once
// The operand picker "Program - Controller Parameters" of the equation
// builder: one controller operand from five grouped lists, with the axis
// letter or the thread number its row asks for, appended to the builder's
// equation box. The operands live in instructions/flow/OperandTable.h.
#include "instructions/common/InstructionDialog.h"

#include <QPointer>
#include <array>

class QComboBox;
class QListWidget;
class QRadioButton;
class frmProgMath;

class frmCntlrPara : public InstructionDialog, public DialogInstance<frmCntlrPara> {
    Q_OBJECT
public:
    frmCntlrPara(ProgramModel& model, frmProgMath* builder);

    void btnDone_Click() override;
    void optPara_Click(int index);
    void paraList_Click();

protected:
    void Form_Unload() override;

private:
    std::array<QRadioButton*, 5> optPara_{};
    std::array<QListWidget*, 5> paraList_{};
    QComboBox* axisList_ = nullptr;
    QComboBox* threadList_ = nullptr;
    int group_ = 0;
    QPointer<frmProgMath> builder_;
};
