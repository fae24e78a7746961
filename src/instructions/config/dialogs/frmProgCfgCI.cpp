/*
 * Lets the user choose an interrupt behaviour for each of two ports, the live data of port 1 and
 * the section, all held in CommInterrupt::Values. load sets the buttons from a row through
 * ReadRow, and DONE reads them back and makes the row and the code from the same values. A port's
 * choice is the index of its button, so the order of the captions is part of the data.
 */
#include "instructions/config/dialogs/frmProgCfgCI.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmProgCfgCI::frmProgCfgCI(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgCI"), QStringLiteral("Communication Interrupt"), {7728, 3444},
                   QStringLiteral("Communication Interrupt - Message"), model)
{
    const char* const captions[] = {"Do not interrupt", "Interrupt on < ENTER >", "Interrupt on any character",
                                    "Clear any characters in buffer"};
    for (int port = 0; port < 2; ++port) {
        // The index counts from 0, the captions from 1 and the frame names from 2: index 1 is "
        // Port 2 " in Frame3, at 120 + 3060 = 3180. Each port has its own frame, so the choices of
        // the two exclude nothing in each other.
        auto* frame = addFrame(QStringLiteral("Frame%1").arg(port + 2), QStringLiteral(" Port %1 ").arg(port + 1), {120 + port * 3060, 60, 2955, 1575});
        for (int i = 0; i < 4; ++i) {
            auto* option = new QRadioButton(QLatin1String(captions[i]), frame);
            option->setObjectName(QStringLiteral("port%1(%2)").arg(port + 1).arg(i));
            PlaceTwips(option, 120, 300 + i * 300, 2715, 255);
            port_[std::size_t(port)][std::size_t(i)] = option;
        }
        port_[std::size_t(port)][0]->setChecked(true);
    }
    liveDataOpt_ = addOptionPair(QStringLiteral("Frame4"), QStringLiteral(" Port 1 Live Data "),
                                 {120, 1740, 2955, 615}, QStringLiteral("liveDataOpt"),
                                 {QStringLiteral("Enabled"), QStringLiteral("Disabled")}, {120, 300, 1215, 255},
                                 {1440, 0});
    liveDataOpt_[0]->setChecked(true);
    addSectionOption(QStringLiteral("Frame1"), {3180, 1740, 2955, 615}, {120, 300, 1215, 255}, {1440, 0}, false);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 6240, 120, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 6240, 600, 1335, 375);
    // This dialog's HELP has no action.
    addInertHelpButton(6240, 1080, 1335, 375);
}

void frmProgCfgCI::load(const QString& Temp)
{
    const CommInterrupt::Values read = CommInterrupt::ReadRow(Temp);
    // ReadRow's port values index the button arrays directly, so they have to lie between 0 and 3.
    port_[0][std::size_t(read.port1)]->setChecked(true);
    port_[1][std::size_t(read.port2)]->setChecked(true);
    // Enabled is the first button, so true goes to index 0 and false to index 1; DONE reads button
    // 0 to match.
    liveDataOpt_[read.liveData ? 0 : 1]->setChecked(true);
    lockSection(Temp);
}

void frmProgCfgCI::btnDone_Click()
{
    CommInterrupt::Values values;
    // One pass serves both ports, as both have the same four choices; the one checked button of
    // each frame gives the value.
    for (int i = 0; i < 4; ++i) {
        if (port_[0][std::size_t(i)]->isChecked())
            values.port1 = i;
        if (port_[1][std::size_t(i)]->isChecked())
            values.port2 = i;
    }
    values.liveData = liveDataOpt_[0]->isChecked();
    values.configuration = configurationChosen();
    // The kind is the one the port 2 dialog uses too, so the kind alone does not tell the two
    // statements apart.
    finishOneRow(Port2::Kind, 1, CommInterrupt::Row(values), CommInterrupt::Code(values));
}

void LoadProgCfgCI(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgCI>(model, [&](frmProgCfgCI& dialog) { dialog.load(Temp); });
}
