/*
 * Lets the user set the integer digits, fraction digits and number base of a position format and
 * stores them as a one-row statement. The digit boxes check themselves through doneRefusal; DONE
 * takes the three values from them and builds both the program row and the controller code. A
 * reopened row takes the opposite path, from text through PositionFormat::ReadRow into the same
 * boxes.
 */
#include "instructions/config/dialogs/frmProgCfgPF.h"

#include "core/platform/MessageBox.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/PositionFormat.h"
#include "instructions/config/dialogs/DigitFormatBoxes.h"

#include <QGroupBox>
#include <QRadioButton>

frmProgCfgPF::frmProgCfgPF(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgPF"), QStringLiteral("Position Format"), {5088, 2436},
                   QStringLiteral("Position Format - Message"), model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Format "), {120, 60, 3495, 1875});
    format_ = addDigitFormat(
        frame,
        {{120, 300, 2535, 255}, {2760, 270, 615, 315}, {120, 780, 2535, 255}, {2760, 750, 615, 315},
         {240, 1320, 1215, 315}, {1680, 1320, 1575, 315}},
        {QStringLiteral("Number of digits of integer our of range [-8 to 10] !!!"),
         QStringLiteral("Number of digits of fraction out of range [0 to 4] !!!")});
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 3780, 180, 1095, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3780, 660, 1095, 375);
    addHelpButton(3780, 1140, 1095, 375);
    // Puts the caret behind the default integer digits, so typing continues them.
    format_->integerBox()->setCursorPosition(format_->integer().size());
}

void frmProgCfgPF::load(const QString& Temp)
{
    const PositionFormat::Format read = PositionFormat::ReadRow(Temp);
    format_->integerBox()->setText(read.integer);
    format_->fractionBox()->setText(read.fraction);
    // A real click rather than setChecked, so handlers connected to clicked run too. The name must
    // match the object name the digit boxes give their second base option.
    if (read.hexadecimal)
        findChild<QRadioButton*>(QStringLiteral("decOpt(1)"))->click();
}

void frmProgCfgPF::btnDone_Click()
{
    // When refusing() is false the values go through unchecked.
    if (refusing()) {
        if (const std::optional<QString> refusal = format_->doneRefusal()) {
            message(*refusal);
            return;
        }
    }
    const bool hex = format_->hexadecimal();
    finishOneRow(PositionFormat::Kind, 1, PositionFormat::Row(format_->integer(), format_->fraction(), hex),
                 PositionFormat::Code(format_->integer(), format_->fraction(), hex));
}

void LoadProgCfgPF(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgPF>(model, [&](frmProgCfgPF& dialog) { dialog.load(Temp); });
}
