/*
 * Gives AxisChoiceDialog the texts, the kind and the row and code functions for analog feedback
 * and adds no behaviour of its own; the loader reopens the dialog and passes the row's text to the
 * inherited load.
 */
#include "instructions/config/dialogs/frmProgCfgAF.h"

#include "instructions/config/AnalogFeedback.h"

frmProgCfgAF::frmProgCfgAF(ProgramModel& model)
    : AxisChoiceDialog(QStringLiteral("frmProgCfgAF"), QStringLiteral("Analog Feedback"), {5052, 2424},
                       QStringLiteral("Analog Feedback - Message"), model,
                       {QStringLiteral(" Enable Analog Feedback on "),
                        QStringLiteral("No axis is selected for analog feedback ! Are you sure ?"),
                        AnalogFeedback::Kind, &AnalogFeedback::Row, &AnalogFeedback::Code})
{
}

void LoadProgCfgAF(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgAF>(model, [&](frmProgCfgAF& dialog) { dialog.load(Temp); });
}
