/*
 * Collects the settings of the second port into Port2::Values, where each choice but the section
 * is kept as a button's index. load sets the buttons from the values ReadRow finds in a row; OK
 * goes the other way and hands row and code to finishOneRow. The order of the buttons is therefore
 * part of the data and has to agree with Port2::BaudRates and with what ReadRow returns.
 */
#include "instructions/config/dialogs/frmProgCfgCC.h"

#include <QGroupBox>
#include <QRadioButton>

frmProgCfgCC::frmProgCfgCC(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgCC"), QStringLiteral("Configure Communication Port 2"), {5736, 3000},
                   QStringLiteral("Configure Communication Port 2 - Message"), model)
{
    addSectionOption(QStringLiteral("Frame1"), {120, 60, 1335, 1095}, {120, 300, 1095, 255}, {0, 390}, false);
    auto* baud = addFrame(QStringLiteral("Frame2"), QStringLiteral(" &Baud Rate "), {1560, 60, 2535, 1095});
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(QLatin1String(Port2::BaudRates[std::size_t(i)]), baud);
        option->setObjectName(QStringLiteral("baudOpt(%1)").arg(i));
        PlaceTwips(option, 120 + (i / 3) * 1200, 300 + (i % 3) * 240, 1095, 240);
        baudOpt_[std::size_t(i)] = option;
    }
    baudOpt_[3]->setChecked(true);
    shakeOpt_ = addOptionPair(QStringLiteral("Frame3"), QStringLiteral("Hand&shake "), {120, 1260, 1935, 975},
                              QStringLiteral("shakeOpt"), {QStringLiteral("No Handshake"), QStringLiteral("Handshake")},
                              {120, 300, 1695, 255}, {0, 330});
    modeOpt_ = addOptionPair(QStringLiteral("Frame4"), QStringLiteral("&Mode "), {2160, 1260, 1935, 975},
                             QStringLiteral("modeOpt"), {QStringLiteral("General"), QStringLiteral("Daisy Chain")},
                             {120, 300, 1695, 255}, {0, 330});
    echo_ = addOptionPair(QStringLiteral("Frame5"), QStringLiteral("&Echo"), {120, 2340, 3975, 555},
                          QStringLiteral("Echo"), {QStringLiteral("Off"), QStringLiteral("On")}, {120, 240, 1095, 255},
                          {1440, 0});
    // Together with the baud rate chosen above, this leaves no group without a checked button, so
    // OK finds a choice even if nothing was clicked.
    for (auto* options : {&shakeOpt_, &modeOpt_, &echo_})
        (*options)[0]->setChecked(true);
    addDoneButton(QStringLiteral("OKButton"), QStringLiteral("&OK"), 4260, 120, 1335, 375);
    addCancelButton(QStringLiteral("CancelButton"), QStringLiteral("&CANCEL"), 4260, 600, 1335, 375);
    addHelpButton(4260, 1080, 1335, 375);
}

void frmProgCfgCC::load(const QString& Temp)
{
    const Port2::Values read = Port2::ReadRow(Temp);
    // Buttons in one frame exclude each other, so checking the one read is enough to clear the
    // start choice. The values serve as array indexes without a test here: the rate has to be 0 to
    // 5, the others 0 or 1.
    baudOpt_[std::size_t(read.baud)]->setChecked(true);
    lockSection(Temp);
    shakeOpt_[std::size_t(read.handshake)]->setChecked(true);
    modeOpt_[std::size_t(read.mode)]->setChecked(true);
    echo_[std::size_t(read.echo)]->setChecked(true);
}

void frmProgCfgCC::btnDone_Click()
{
    Port2::Values values;
    for (int i = 5; i >= 0; --i)
        if (baudOpt_[std::size_t(i)]->isChecked())
            values.baud = i;
    // The second button of each pair gives 1: Handshake, Daisy Chain and On.
    values.handshake = shakeOpt_[1]->isChecked() ? 1 : 0;
    values.mode = modeOpt_[1]->isChecked() ? 1 : 0;
    values.echo = echo_[1]->isChecked() ? 1 : 0;
    values.configuration = configurationChosen();
    // The row is made from all the values, section included, while the code takes the rate as its
    // text and the three flags; the section does not enter the code.
    finishOneRow(Port2::Kind, 1, Port2::Row(values),
                 Port2::Code(QLatin1String(Port2::BaudRates[std::size_t(values.baud)]), values.handshake, values.mode,
                             values.echo));
}

void LoadProgCfgCC(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgCC>(model, [&](frmProgCfgCC& dialog) { dialog.load(Temp); });
}
