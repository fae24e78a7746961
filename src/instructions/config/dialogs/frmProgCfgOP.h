#pragma once
// The "Output" dialog: one output point set or cleared, one point defined by
// a logical expression (composed in the equation builder on a double-click),
// or data sent to the output port through the send-data dialog, whose DONE
// completes the statement even after this dialog has closed. The wording
// lives in instructions/config/OutputStatement.h.
#include "instructions/common/ConditionBoxCaller.h"
#include "instructions/config/OutputStatement.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class OutputPointList;
class QFrame;
class QLineEdit;
class QPushButton;

class frmProgCfgOP : public ConfigDialog, public DialogInstance<frmProgCfgOP>, public ConditionBoxCaller {
    Q_OBJECT
public:
    explicit frmProgCfgOP(ProgramModel& model);

    void btnDone_Click() override;
    void btnOpt_Click(int index);
    void load(const QString& Temp);
    qint16 outputChoice() const { return OutputChoice; }


protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtCondition_DblClick();

    std::array<QPushButton*, 3> btnOpt_{};
    OutputPointList* inList_ = nullptr;
    OutputPointList* bitList_ = nullptr;
    std::array<QRadioButton*, 2> bitOpt_{};
    QWidget* callerDialog() override { return this; }
    QLineEdit* conditionBox() const override { return txtCondition_; }
    bool callerClosing() const override { return closing_; }

    QLineEdit* txtCondition_ = nullptr;
    QLabel* txtName_ = nullptr;
    qint16 OutputChoice = -1;
    bool closing_ = false;
};

// The send-data statement from the confirmed data: the editor takes it
// whether or not the output dialog is still open.
DoneOutcome FinishSendData(ProgramModel& model);

void LoadProgCfgOP(ProgramModel& model, const QString& Temp);
