/*
 * Chooses a motor type for each axis and the motors to switch off, and writes them as one
 * statement. Toggling an option stores its code in MotorCodes, which DONE reads instead of the
 * buttons; the off boxes are read directly. Reopening takes more work, because the type codes and
 * the off letters stand in different list rows. LoadProgCfgMT() finds both from whichever was
 * opened and passes them to loadCodes() and loadOffLetters().
 */
#include "instructions/config/dialogs/frmProgCfgMT.h"

#include "core/shell/ControlNames.h"
#include "core/state/AppState.h"
#include "instructions/config/ConfigSection.h"
#include "program/model/ProgramModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

frmProgCfgMT::frmProgCfgMT(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgMT"), QStringLiteral("Motor"), {7008, 6024},
                   QStringLiteral("Motor - Message"), model)
{
    auto* outer = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Configure Motor "), {120, 60, 5175, 5415});
    const char* const optionNames[] = {"xMotor", "yMotor", "zMotor", "wMotor"};
    // The captions repeat because options 1 and 3 are the reversed variants, told apart by the
    // label placed under them.
    const char* const captions[] = {"Servo Motor", "Servo Motor", "Stepper Motor", "Stepper Motor"};
    const int maxAxis = App().MaxAxisIndex;
    for (int axis = 0; axis < 4; ++axis) {
        auto* frame = addFrame(QStringLiteral("framAxis(%1)").arg(axis), QStringLiteral(" Axis ") + ConfigSection::AxisLetter(axis), {120 + (axis % 2) * 2520, 300 + (axis / 2) * 2520, 2415, 2415}, outer);
        int top = 300;
        for (int option = 0; option < 4; ++option) {
            auto* button = new QRadioButton(QLatin1String(captions[option]), frame);
            button->setObjectName(IndexedName(QLatin1String(optionNames[axis]), option));
            PlaceTwips(button, 120, top, 2175, 255);
            connect(button, &QRadioButton::toggled, this, [this, axis, option](bool on) {
                if (on)
                    MotorCodes[std::size_t(axis)] = MotorType::CodeOfOption(option);
            });
            motor_[std::size_t(axis)][std::size_t(option)] = button;
            top += 300;
            // The label takes an extra 240 twips after options 1 and 3. The buttons therefore
            // stand at 300, 600, 1140 and 1440, and the off box at 1980.
            if (option % 2 == 1) {
                auto* label = new QLabel(QStringLiteral("- Reverse Polarity"), frame);
                label->setObjectName(QStringLiteral("Label%1(%2)").arg(option == 1 ? 1 : 2).arg(axis));
                PlaceTwips(label, 420, top - 45, 1875, 225);
                top += 240;
                label->setEnabled(axis <= maxAxis);
            }
        }
        auto* off = new QCheckBox(QStringLiteral(" Motor  OFF"), frame);
        off->setObjectName(QStringLiteral("mtrOff(%1)").arg(axis));
        PlaceTwips(off, 120, top, 2175, 255);
        mtrOff_[std::size_t(axis)] = off;
        // Checked after the handlers are connected, so this already writes option 0's code into
        // MotorCodes.
        motor_[std::size_t(axis)][0]->setChecked(true);
        frame->setEnabled(axis <= maxAxis);
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 5520, 240, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 5520, 720, 1335, 375);
    addHelpButton(5520, 1200, 1335, 375);
    // Must follow the loop, whose initial checks also write codes. Checking an already checked
    // option emits no toggled signal, so a reopened axis with option 0 keeps this 1.
    MotorCodes = {1, 1, 1, 1};
}

void frmProgCfgMT::loadCodes(const QString& title)
{
    const QStringList codes = MotorType::TitleCodes(title);
    for (qsizetype axis = 0; axis < codes.size() && axis < 4; ++axis) {
        // Codes are matched to axes by position. A code without an option gives a negative index
        // and leaves the axis on its default; entries past the fourth are ignored.
        const int option = MotorType::OptionOfCode(codes.at(axis));
        if (option >= 0)
            motor_[std::size_t(axis)][std::size_t(option)]->setChecked(true);
    }
}

void frmProgCfgMT::loadOffLetters(const QString& offRow)
{
    const QString letters = MotorType::OffLetters(offRow).left(4);
    // Each letter selects its box by its place in "XYZW": "XW" ticks boxes 0 and 3. Other
    // characters give -1 and are skipped.
    for (QChar letter : letters) {
        const int axis = int(QStringLiteral("XYZW").indexOf(letter));
        if (axis >= 0)
            mtrOff_[std::size_t(axis)]->setChecked(true);
    }
}

void frmProgCfgMT::btnDone_Click()
{
    MotorType::Values values;
    // Axes above MaxAxisIndex are left out altogether: with MaxAxisIndex 1 the statement carries
    // two codes, for X and Y.
    for (int axis = 0; axis <= App().MaxAxisIndex && axis < 4; ++axis) {
        values.codes << MotorCodes[std::size_t(axis)];
        if (mtrOff_[std::size_t(axis)]->isChecked())
            values.offLetters += ConfigSection::AxisLetter(axis);
    }
    finishOneRow(MotorType::Kind, MotorType::NumLines(values), MotorType::StatementText(values),
                 MotorType::Code(values));
}

void LoadProgCfgMT(ProgramModel& model, const QString& Temp, qint16 LinNum)
{
    const ProgramList& list = model.list();
    const bool offRowOpened = Temp.contains(QLatin1String("Motor OFF"));
    // The OFF row stands directly below its title. If it was the row opened, the codes come from
    // the row above.
    const QString title = offRowOpened ? list.text(LinNum - 1) : Temp;
    ReopenDialog<frmProgCfgMT>(model, [&](frmProgCfgMT& dialog) {
        dialog.loadCodes(title);
        if (offRowOpened)
            dialog.loadOffLetters(Temp);
        else if (!title.contains(QLatin1String("#Configure motor type")))
            dialog.loadOffLetters(list.text(LinNum + 1));
    });
    model.list().clearSelection();
    // Clearing first leaves the opened row as the only one selected, even when the neighbouring
    // row was read as well.
    model.list().setSelected(LinNum, true);
}
