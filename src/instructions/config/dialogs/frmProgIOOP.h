#pragma once
// The older "Output" dialog: one point set or cleared. Only its loader opens
// it, for a set row written with "Bit"; a point outside 1 to 8 that the
// loader read is kept. The wording lives in instructions/config/OutputStatement.h.
#include "instructions/config/OutputStatement.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class QComboBox;

class frmProgIOOP : public ConfigDialog, public DialogInstance<frmProgIOOP> {
    Q_OBJECT
public:
    explicit frmProgIOOP(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    QComboBox* inList_ = nullptr;
    std::array<QRadioButton*, 2> bitOpt_{};
};

void LoadProgIOOP(ProgramModel& model, const QString& Temp);
