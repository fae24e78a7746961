/*
 * Offers three kinds of EEPROM write as radio buttons and turns the checked one into a one-row
 * statement. A button's place in endOpt_ is also the type number used for reading a row and for
 * building the row and code, so the two orders must stay the same.
 */
#include "instructions/config/dialogs/frmProgCfgROM.h"

#include "instructions/config/WriteEeprom.h"

#include <QGroupBox>
#include <QRadioButton>

frmProgCfgROM::frmProgCfgROM(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgROM"), QStringLiteral("Write to EEPROM"), {5628, 2640},
                   QStringLiteral("Write to EEPROM - Message"), model)
{
    auto* type = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Type "), {120, 60, 3255, 1455});
    const char* const captions[] = {"Write Controller Parameters ", "Write Program", "Write Variables"};
    // The second and third options share one position, because the second is hidden.
    const int tops[] = {300, 660, 660};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QLatin1String(captions[i]), type);
        option->setObjectName(QStringLiteral("endOpt(%1)").arg(i));
        PlaceTwips(option, 240, tops[i], 2895, 315);
        endOpt_[std::size_t(i)] = option;
    }
    endOpt_[1]->hide();
    endOpt_[0]->setChecked(true);
    addSectionOption(QStringLiteral("Frame2"), {3480, 60, 1935, 1455}, {240, 300, 1455, 315}, {0, 360}, true);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 1680, 1095, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1440, 1680, 1095, 375);
    addHelpButton(2760, 1680, 1095, 375);
}

// A negative type means the row was not recognised, and the default option stays checked.
void frmProgCfgROM::load(const QString& Temp)
{
    lockSection(Temp);
    const int type = WriteEeprom::TypeOf(Temp);
    if (type >= 0)
        endOpt_[std::size_t(type)]->setChecked(true);
}

void frmProgCfgROM::btnDone_Click()
{
    // A hidden button can still be checked, so a reopened row of that type keeps it unless the
    // user picks another. Parameters is the fallback if none is checked.
    int type = WriteEeprom::Parameters;
    for (int i = 0; i < 3; ++i)
        if (endOpt_[std::size_t(i)]->isChecked()) {
            type = i;
            break;
        }
    const auto chosen = WriteEeprom::Type(type);
    finishOneRow(WriteEeprom::Kind, 1, WriteEeprom::Row(chosen, configurationChosen()), WriteEeprom::Code(chosen));
}

void LoadProgCfgROM(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgROM>(model, [&](frmProgCfgROM& dialog) { dialog.load(Temp); });
}
