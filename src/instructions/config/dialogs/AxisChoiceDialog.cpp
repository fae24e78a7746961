/*
 * Runs a dialog that picks axes by check box and turns them into a one-row statement. A derived
 * class supplies the captions, the kind and the two functions that build row and code, so this
 * class holds no wording of a particular statement. Opening a row goes through load, and DONE
 * collects the letters again from the boxes.
 */
#include "instructions/config/dialogs/AxisChoiceDialog.h"

#include "core/state/AppState.h"
#include "instructions/config/AxisChoiceRow.h"
#include "instructions/config/ConfigSection.h"

#include <QCheckBox>
#include <QGroupBox>

AxisChoiceDialog::AxisChoiceDialog(const QString& formName, const QString& caption, QSize twips,
                                   const QString& messageTitle, ProgramModel& model, Texts texts)
    : ConfigDialog(formName, caption, twips, messageTitle, model), texts_(std::move(texts))
{
    auto* axes = addFrame(QStringLiteral("Frame3"), texts_.axisFrame, {120, 60, 3015, 1095});
    for (int axis = 0; axis < 4; ++axis) {
        auto* box = new QCheckBox(QStringLiteral("Axis ") + ConfigSection::AxisLetter(axis), axes);
        box->setObjectName(QStringLiteral("axisChk(%1)").arg(axis));
        // Two boxes to a line: axis 3 lands at 240 + 1440, 300 + 420.
        PlaceTwips(box, 240 + (axis % 2) * 1440, 300 + (axis / 2) * 420, 1215, 315);
        box->setEnabled(axis <= App().MaxAxisIndex);
        axisChk_[std::size_t(axis)] = box;
    }
    addSectionOption(QStringLiteral("Frame2"), {3240, 60, 1695, 1095}, {240, 300, 1215, 315}, {0, 420}, false);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 1260, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1800, 1260, 1455, 375);
    addHelpButton(3480, 1260, 1455, 375);
}

// Boxes are checked here but never unchecked, so it expects a dialog whose boxes are still clear.
void AxisChoiceDialog::load(const QString& Temp)
{
    lockSection(Temp);
    const QString letters = AxisChoiceRow::LettersIn(Temp);
    for (int axis = 0; axis < 4; ++axis)
        if (letters.contains(ConfigSection::AxisLetter(axis)))
            axisChk_[std::size_t(axis)]->setChecked(true);
}

void AxisChoiceDialog::btnDone_Click()
{
    QString letters;
    // The letters come out in axis order, whatever the order of clicking. Disabled boxes are not
    // skipped, which keeps an axis that load checked.
    for (int axis = 0; axis < 4; ++axis)
        if (axisChk_[std::size_t(axis)]->isChecked())
            letters += ConfigSection::AxisLetter(axis);
    if (letters.isEmpty()) {
        if (message(texts_.noAxisAsked, MsgButtons::YesNo) == MsgResult::Yes)
            close();
        return;
    }
    finishOneRow(texts_.kind, 1, texts_.row(letters, configurationChosen()), texts_.code(letters));
}
