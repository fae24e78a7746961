/*
 * Configures the shared switch dialog for disengaging slaves; it differs from the engage dialog
 * only in the constructor arguments it passes up.
 */
#include "instructions/motion/dialogs/frmProgMotCAM3.h"

frmProgMotCAM3::frmProgMotCAM3(ProgramModel& model)
    : CamSwitchDialog(CamSwitch::Switch::Disengage,
                      {QStringLiteral("frmProgMotCAM3"), QStringLiteral("Electronic CAM - Disengage"), {5388, 1872},
                       QStringLiteral(" Disengage Slave(s) at Master Position "), QStringLiteral("")},
                      model)
{
}
