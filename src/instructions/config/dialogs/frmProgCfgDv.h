#pragma once
// The "Drive" dialog: enables or disables the drives of chosen axes, in the
// configuration section or in the program. The polarity frame " Setting "
// lies below the visible window: the polarity comes from the last drive
// statement or from the row reopened. The wording lives in
// instructions/config/DriveEnable.h.
#include "instructions/config/DriveEnable.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class QCheckBox;
class QRadioButton;

class frmProgCfgDv : public ConfigDialog, public DialogInstance<frmProgCfgDv> {
    Q_OBJECT
public:
    explicit frmProgCfgDv(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    std::array<QCheckBox*, 4> axisChk_{};
    std::array<QRadioButton*, 2> btnAction_{};
    std::array<QRadioButton*, 2> optSet_{};
};

void LoadProgCfgDv(ProgramModel& model, const QString& Temp);
