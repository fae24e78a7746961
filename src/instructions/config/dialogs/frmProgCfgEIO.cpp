/*
 * Records for three banks of extended points whether each is output or input, and turns that into
 * one configuration statement. An ExtendedIoConfig::Banks array carries the choice, true meaning
 * output: load() spreads it over the option pairs and DONE reads it back. DONE also updates the
 * shared extended I/O state, whose ExtIOEnabled flag the send-data statement of the output dialog
 * consults.
 */
#include "instructions/config/dialogs/frmProgCfgEIO.h"

#include "instructions/state/ExtendedIo.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

frmProgCfgEIO::frmProgCfgEIO(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgEIO"), QStringLiteral("Extended I/O Configuration"), {7092, 4380},
                   QStringLiteral("Extended I/O Configuration - Message"), model)
{
    auto* frame = addFrame(QStringLiteral("FrameIO"), QStringLiteral("Extended I/O Configuration"), {120, 60, 6735, 2895});
    const char* const labels[] = {"25 - 32 Points", "33 - 40 Points", "41 - 48 Points"};
    const char* const options[] = {"OptBLock3", "optBLock4", "optBLock5"};
    for (int bank = 0; bank < 3; ++bank) {
        auto* bankFrame = new QGroupBox(frame);
        bankFrame->setObjectName(QStringLiteral("FrameBank%1").arg(bank + 1));
        // Banks are stacked 840 twips apart: bank 2 starts at 300 + 2 * 840 = 1980 and ends at
        // 2715, inside the 2895 high outer frame.
        PlaceTwips(bankFrame, 240, 300 + bank * 840, 6255, 735);
        addLabel(QStringLiteral("lblBank%1").arg(bank + 1), QLatin1String(labels[bank]), 120, 300, 1935, 255,
                 bankFrame);
        for (int option = 0; option < 2; ++option) {
            auto* button = new QRadioButton(option == 0 ? QStringLiteral("OUTPUT") : QStringLiteral("INPUT"), bankFrame);
            button->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(options[bank])).arg(option));
            PlaceTwips(button, 2160 + option * 2040, 240, 1815, 375);
            banks_[std::size_t(bank)][std::size_t(option)] = button;
        }
        // Each pair starts on OUTPUT, so DONE finds a definite direction for a bank the user never
        // touched.
        banks_[std::size_t(bank)][0]->setChecked(true);
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 360, 3120, 1815, 495);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2640, 3120, 1815, 495);
    addHelpButton(4920, 3120, 1815, 495);
}

void frmProgCfgEIO::load(const QString& Temp)
{
    const ExtendedIoConfig::Banks outputs = ExtendedIoConfig::ReadRow(Temp);
    for (std::size_t bank = 0; bank < 3; ++bank)
        banks_[bank][outputs[bank] ? 0 : 1]->setChecked(true);
}

void frmProgCfgEIO::btnDone_Click()
{
    ExtendedIoConfig::Banks outputs{};
    for (std::size_t bank = 0; bank < 3; ++bank)
        outputs[bank] = banks_[bank][0]->isChecked();
    ExtendedIoConfig::RecordDirections(outputs);
    // The mode is sampled before finishing, so the test below uses the mode DONE was pressed in,
    // and no member of the dialog is needed after finishOneRow.
    const bool viewing = state().ViewCodeMode == -1;
    finishOneRow(ExtendedIoConfig::Kind, 1, ExtendedIoConfig::Row(outputs), ExtendedIoConfig::Code(outputs));
    // Merely viewing a statement's code must not switch extended I/O on. The directions above are
    // recorded in either mode.
    if (!viewing)
        ExtendedIo().ExtIOEnabled = -1;
}

void LoadProgCfgEIO(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgEIO>(model, [&](frmProgCfgEIO& dialog) { dialog.load(Temp); });
}
