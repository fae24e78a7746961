#pragma once
// The "Configure Communication Port 2" dialog: baud rate, handshake, mode
// and echo of the second port. The wording lives in
// instructions/config/Communication.h.
#include "instructions/config/Communication.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class frmProgCfgCC : public ConfigDialog, public DialogInstance<frmProgCfgCC> {
    Q_OBJECT
public:
    explicit frmProgCfgCC(ProgramModel& model);

    // OK.
    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    std::array<QRadioButton*, 6> baudOpt_{};
    std::array<QRadioButton*, 2> shakeOpt_{};
    std::array<QRadioButton*, 2> modeOpt_{};
    std::array<QRadioButton*, 2> echo_{};
};

void LoadProgCfgCC(ProgramModel& model, const QString& Temp);
