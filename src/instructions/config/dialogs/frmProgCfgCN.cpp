/*
 * Offers three pulse durations and keeps the choice as the text "1", "2" or "3" in PulseCode. The
 * buttons write PulseCode whenever they are switched on, by a click or by load, and DONE makes row
 * and code from it without looking at the buttons.
 */
#include "instructions/config/dialogs/frmProgCfgCN.h"

#include <QGroupBox>
#include <QRadioButton>

frmProgCfgCN::frmProgCfgCN(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgCN"), QStringLiteral("Stepper Pulse Duration"), {3876, 1704},
                   QStringLiteral("Stepper Pulse Duration - Message"), model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Pulse Duration "), {120, 60, 2055, 1455});
    const char* const durations[] = {"960 ns", "1920 ns", "15360 ns"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QLatin1String(durations[i]), frame);
        option->setObjectName(QStringLiteral("stepOpt(%1)").arg(i));
        PlaceTwips(option, 240, 300 + i * 360, 1695, 315);
        // A change of choice raises toggled twice, once for the button going off and once for the
        // one going on; only the latter may set the code. The third button, i = 2, gives "3".
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                PulseCode = QString::number(i + 1);
        });
        stepOpt_[std::size_t(i)] = option;
    }
    stepOpt_[0]->setChecked(true);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 2400, 120, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2400, 600, 1335, 375);
    addHelpButton(2400, 1080, 1335, 375);
}

void frmProgCfgCN::load(const QString& Temp)
{
    const std::optional<QString> pulse = StepperPulse::ReadRow(Temp);
    // If the row gives no pulse, or one that matches no button, the present choice stays.
    for (int i = 0; i < 3; ++i)
        if (pulse && *pulse == QString::number(i + 1))
            stepOpt_[std::size_t(i)]->setChecked(true);
}

void frmProgCfgCN::btnDone_Click()
{
    finishOneRow(StepperPulse::Kind, 1, StepperPulse::Row(PulseCode), StepperPulse::Code(PulseCode));
}

void LoadProgCfgCN(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgCN>(model, [&](frmProgCfgCN& dialog) { dialog.load(Temp); });
}
