#pragma once
// The "Electronic Gearing" dialog (kind 204): the master's signal, the
// master axis and per axis a slave box, a gear ratio and a direction. The
// wording lives in instructions/motion/ElectronicGearing.h.
#include "instructions/motion/ElectronicGearing.h"
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
class ValueBox;

class frmProgMotGear : public AxisStatementDialog, public DialogInstance<frmProgMotGear> {
    Q_OBJECT
public:
    explicit frmProgMotGear(ProgramModel& model);
    void btnDone_Click() override;
    void gearOpt_Click(int index);
    void comboMaster_Click();
    void checkSlave_Click(int axis);
    // What the loader sets, through the controls, so that the handlers set
    // the source, the master and the enabled states.
    void setValues(const ElectronicGearing::Gearing& gearing);

private:
    void checkRatio(int axis, const QString& text);
    ElectronicGearing::Gearing currentGearing() const;

    std::array<QRadioButton*, 4> gearOpt_{};
    QComboBox* comboMaster_ = nullptr;
    std::vector<QCheckBox*> checkSlave_;
    std::array<ValueBox*, 4> txtRatio_{};
    std::array<QComboBox*, 4> dirS_{};
    QString GearMasterSource;
    QString GearMasterAxis;
};
