#pragma once
// The "Wait For Condition" dialog: a trippoint that holds the program until
// an axis passes a position or travels a distance, a speed is reached, a
// time has passed, motion is complete or an input reaches a level. The
// control states follow the type chosen; the wording lives in
// instructions/flow/WaitCondition.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/flow/WaitCondition.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ValueBox;

class frmProgFlowTpt : public InstructionDialog, public DialogInstance<frmProgFlowTpt> {
    Q_OBJECT
public:
    explicit frmProgFlowTpt(ProgramModel& model);

    void btnAbs_Click();
    void btnDone_Click() override;
    void btnIncr_Click();
    void incrOpt_Click(int Index);
    void veclbl_Click();
    void tripOpt_Click(int Index);
    void axisOpt_Click(int Index);

    // What the loader sets: the statement's rows and the values they hold.
    void setStatement(const QString& title, const QString& continuation);

    int tripType() const { return tripType_; }
    int distMode() const { return distMode_; }
    QString posUnit(int axis) const { return posUnit_[std::size_t(axis)]; }
    QString speedUnit(int axis) const { return speedUnit_[std::size_t(axis)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int maxAxis() const;
    // The items of the input list, as the extended I/O set-up offers them.
    QStringList inputItems() const;
    void fillInputList();
    void enableAxisBoxes();
    // The trippoint the controls describe, or the refusal's message.
    std::optional<WaitCondition::Wait> currentWait(QString& refusal) const;
    void setValues(const WaitCondition::Wait& wait);

    std::array<QRadioButton*, 5> tripOpt_{};
    std::array<QRadioButton*, 3> absOpt_{};
    std::array<QRadioButton*, 3> incrOpt_{};
    std::array<QRadioButton*, 4> axisOpt_{};
    std::array<QCheckBox*, 5> axisChk_{};
    std::array<ValueBox*, 5> txtValue_{};
    std::array<QLabel*, 5> unitLbl_{};
    std::array<QRadioButton*, 2> motOpt_{};
    std::array<ValueBox*, 2> txtTime_{};
    // Line1 to Line5, which only link frames for the eye.
    std::array<QFrame*, 5> lines_{};
    QGroupBox* frAbs_ = nullptr;
    QGroupBox* frIncre_ = nullptr;
    QGroupBox* frAxis_ = nullptr;
    QGroupBox* frMot_ = nullptr;
    QGroupBox* frInp_ = nullptr;
    QGroupBox* frClk_ = nullptr;
    QPushButton* btnAbs_ = nullptr;
    QPushButton* btnIncr_ = nullptr;
    QLabel* vecLbl_ = nullptr;
    QComboBox* inList_ = nullptr;
    QComboBox* inStatus_ = nullptr;

    int tripType_ = 0;
    int distMode_ = 0;
    std::array<QString, 4> posUnit_{};
    std::array<QString, 4> speedUnit_{};
    // The rows the loader opened, which View Code shows the code of.
    QString openedTitle_, openedContinuation_;
};
