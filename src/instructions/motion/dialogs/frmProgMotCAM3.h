#pragma once
// The "Electronic CAM - Disengage" dialog (kind 203). The frame is CamSwitchDialog.
#include "instructions/motion/dialogs/CamSwitchDialog.h"

class frmProgMotCAM3 : public CamSwitchDialog, public DialogInstance<frmProgMotCAM3> {
    Q_OBJECT
public:
    explicit frmProgMotCAM3(ProgramModel& model);
};
