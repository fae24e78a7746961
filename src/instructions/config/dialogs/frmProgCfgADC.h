#pragma once
// The "Acceleration and Deceleration Configuration" dialog: AC and DC for
// every axis, remembered as the defaults the motion dialogs offer. Always a
// configuration statement. The wording lives in instructions/config/AccelDecel.h.
#include "instructions/config/AccelDecel.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class QLabel;
class ValueBox;

class frmProgCfgADC : public ConfigDialog, public DialogInstance<frmProgCfgADC> {
    Q_OBJECT
public:
    explicit frmProgCfgADC(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    void setupBox(ValueBox* box, bool deceleration);
    AccelDecel::Values currentValues() const;

    std::array<ValueBox*, 4> txtAcc_{};
    std::array<ValueBox*, 4> txtDec_{};
};

void LoadProgCfgADC(ProgramModel& model, const QString& Temp);
