#pragma once
// The "Electronic CAM - Engage" dialog (kind 203). The frame is CamSwitchDialog.
#include "instructions/motion/dialogs/CamSwitchDialog.h"

class frmProgMotCAM2 : public CamSwitchDialog, public DialogInstance<frmProgMotCAM2> {
    Q_OBJECT
public:
    explicit frmProgMotCAM2(ProgramModel& model);
};
