/*
 * Composes one statement that enables or disables the drives of the ticked axes, and fills the
 * same controls again when a row is reopened. The constructor takes the starting polarity from the
 * shared DriveEnable() state, and load() then overrides the choices from the row's text. DONE
 * gathers the controls into one DriveRow::Values, from which both the listed row and its code are
 * made. It also writes the polarity back to the shared state, so the next dialog built starts from
 * it.
 */
#include "instructions/config/dialogs/frmProgCfgDv.h"

#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "core/text/Strings.h"
#include "instructions/config/ConfigSection.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

frmProgCfgDv::frmProgCfgDv(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgDv"), QStringLiteral("Drive"), {5088, 2640},
                   QStringLiteral("Drive - Message"), model)
{
    auto* axes = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Axis "), {120, 60, 1575, 1215});
    for (int axis = 0; axis < 4; ++axis) {
        auto* box = new QCheckBox(QStringLiteral(" ") + ConfigSection::AxisLetter(axis), axes);
        box->setObjectName(QStringLiteral("axisChk(%1)").arg(axis));
        // X and Z in the upper row, Y and W below.
        PlaceTwips(box, 120 + (axis / 2) * 720, 300 + (axis % 2) * 420, 615, 315);
        // An axis above MaxAxisIndex keeps its box, but disabled: with MaxAxisIndex 1 the user can
        // tick X and Y, not Z or W.
        box->setEnabled(axis <= App().MaxAxisIndex);
        axisChk_[std::size_t(axis)] = box;
    }
    btnAction_ = addOptionPair(QStringLiteral("Frame1"), QStringLiteral(" Action "), {1800, 60, 1455, 1215},
                               QStringLiteral("btnAction"), {QStringLiteral(" Enable"), QStringLiteral(" Disable")},
                               {120, 300, 1215, 315}, {0, 420});
    btnAction_[0]->setChecked(true);
    addSectionOption(QStringLiteral("Frame4"), {3360, 60, 1575, 1215}, {120, 300, 1335, 315}, {0, 420}, true);
    optSet_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" Setting "), {120, 2760, 4815, 855},
                            QStringLiteral("optSet"),
                            {QStringLiteral("Set enable output HIGH when enable"),
                             QStringLiteral("Set enable output LOW when enable")},
                            {120, 240, 4455, 255}, {0, 300});
    optSet_[DriveEnable().DriveEnablePolarity == 1 ? 1 : 0]->setChecked(true);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 1440, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1800, 1440, 1455, 375);
    addHelpButton(3480, 1440, 1455, 375);
}

void frmProgCfgDv::load(const QString& Temp)
{
    // The polarity currently chosen goes into ReadRow, so it must be read before optSet_ is
    // changed below.
    const DriveRow::Values read = DriveRow::ReadRow(Temp, optSet_[1]->isChecked() ? 1 : 0);
    btnAction_[read.enable ? 0 : 1]->setChecked(true);
    optSet_[read.polarity == 1 ? 1 : 0]->setChecked(true);
    lockSection(Temp);
    // Boxes are ticked here but not unticked, so the result is right only on a dialog whose boxes
    // are still clear, as the constructor leaves them.
    for (int axis = 0; axis < 4; ++axis)
        if (read.letters.contains(ConfigSection::AxisLetter(axis)))
            axisChk_[std::size_t(axis)]->setChecked(true);
}

void frmProgCfgDv::btnDone_Click()
{
    DriveRow::Values values;
    // load() can tick a disabled box, hence the isEnabled() test. Captions start with a blank, so
    // they are trimmed: X and Z ticked give "XZ".
    for (QCheckBox* box : axisChk_)
        if (box->isChecked() && box->isEnabled())
            values.letters += Basic::Trim(box->text());
    if (values.letters.isEmpty()) {
        // Yes closes the dialog without producing a statement; any other answer leaves it open for
        // a choice.
        if (message(QStringLiteral("No axis is selected ! Are you sure ?"), MsgButtons::YesNo) == MsgResult::Yes)
            close();
        return;
    }
    values.enable = btnAction_[0]->isChecked();
    values.polarity = optSet_[1]->isChecked() ? 1 : 0;
    values.configuration = configurationChosen();
    DriveEnable().DriveEnablePolarity = values.polarity;
    finishOneRow(DriveRow::Kind, 1, DriveRow::Row(values), DriveRow::Code(values));
}

void LoadProgCfgDv(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgDv>(model, [&](frmProgCfgDv& dialog) { dialog.load(Temp); });
}
