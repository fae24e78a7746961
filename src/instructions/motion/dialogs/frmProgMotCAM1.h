#pragma once
// The "Define Electronic CAM" dialog (kind 203): master, slaves, master
// cycle and offset, each slave's net change and the number of table points;
// EDIT ECAM DATA opens the table window. The wording lives in
// instructions/motion/CamDefinition.h, the shared state in CamState.h.
#include "instructions/motion/CamDefinition.h"
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <QStringList>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class ValueBox;

class frmProgMotCAM1 : public AxisStatementDialog, public DialogInstance<frmProgMotCAM1> {
    Q_OBJECT
public:
    explicit frmProgMotCAM1(ProgramModel& model);
    void btnDone_Click() override;
    void comboMaster_Click();
    void checkSlave_Click();
    void btnData_Click();
    // The number of table points N the box holds.
    int points() const;

    // What the loader sets: the definition read from the statement's rows
    // (`rows`, as they stand in the list), through the controls.
    void setDefinition(const CamDefinition::Definition& definition, const QStringList& rows);

private:
    void storeChange(int row);
    CamDefinition::Definition currentDefinition();
    static CamDefinition::Scales scales();

    QComboBox* comboMaster_ = nullptr;
    std::vector<QCheckBox*> checkSlave_;
    ValueBox* txtCM_ = nullptr;
    ValueBox* txtOffset_ = nullptr;
    ValueBox* txtNumData_ = nullptr;
    std::array<QLabel*, 3> slaveName_{};
    std::array<ValueBox*, 3> txtCS_{};
    std::array<QLabel*, 5> unitLbl_{};
    // The statement's rows when it was opened from the list.
    QStringList openedRows_;
};
