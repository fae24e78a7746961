#pragma once
// The "Analog Feedback" dialog: the axes with analog feedback. The wording
// lives in instructions/config/AnalogFeedback.h.
#include "instructions/config/dialogs/AxisChoiceDialog.h"

class frmProgCfgAF : public AxisChoiceDialog, public DialogInstance<frmProgCfgAF> {
    Q_OBJECT
public:
    explicit frmProgCfgAF(ProgramModel& model);
};

void LoadProgCfgAF(ProgramModel& model, const QString& Temp);
