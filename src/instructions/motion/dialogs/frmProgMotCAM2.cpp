/*
 * Configures the shared switch dialog for engaging slaves; the switch value, name, captions and
 * size passed up are all it adds.
 */
#include "instructions/motion/dialogs/frmProgMotCAM2.h"

frmProgMotCAM2::frmProgMotCAM2(ProgramModel& model)
    : CamSwitchDialog(CamSwitch::Switch::Engage,
                      {QStringLiteral("frmProgMotCAM2"), QStringLiteral("Electronic CAM - Engage"), {5376, 2004},
                       QStringLiteral(" Engage Slave(s) at Master Position "), QStringLiteral("0")},
                      model)
{
}
