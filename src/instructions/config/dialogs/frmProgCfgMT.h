#pragma once
// The "Motor" dialog: the motor type of every axis and the motors to switch
// off. Always a configuration statement. The wording lives in
// instructions/config/MotorType.h.
#include "instructions/config/MotorType.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class QCheckBox;
class QRadioButton;

class frmProgCfgMT : public ConfigDialog, public DialogInstance<frmProgCfgMT> {
    Q_OBJECT
public:
    explicit frmProgCfgMT(ProgramModel& model);

    void btnDone_Click() override;
    // The loader's reading of the title row and of the Motor OFF row.
    void loadCodes(const QString& title);
    void loadOffLetters(const QString& offRow);

private:
    std::array<std::array<QRadioButton*, 4>, 4> motor_{};
    std::array<QCheckBox*, 4> mtrOff_{};
    std::array<qint16, 4> MotorCodes{{1, 1, 1, 1}};
};

void LoadProgCfgMT(ProgramModel& model, const QString& Temp, qint16 LinNum);
