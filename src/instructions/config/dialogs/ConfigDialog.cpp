/*
 * Gives the configuration dialogs a shared choice of section and a shared way to finish.
 * addSectionOption builds the two radio buttons, lockSection fixes the choice for a reopened row,
 * and finishConfig turns the choice into a DoneOption. A dialog that skips addSectionOption keeps
 * null buttons, which the other methods read as the configuration section.
 */
#include "instructions/config/dialogs/ConfigDialog.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/dialogs/DigitFormatBoxes.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QRadioButton>

void ConfigDialog::addSectionOption(const QString& frameName, QRect frameTwips, QRect firstTwips, QPoint stepTwips,
                                    bool program)
{
    btnLoc_ = addOptionPair(frameName, QStringLiteral(" Option "), frameTwips, QStringLiteral("btnLoc"),
                            {QStringLiteral("Config."), QStringLiteral("Program")}, firstTwips, stepTwips);
    sectionFrame_ = qobject_cast<QGroupBox*>(btnLoc_[0]->parentWidget());
    btnLoc_[program ? 1 : 0]->setChecked(true);
}

bool ConfigDialog::configurationChosen() const
{
    return !btnLoc_[0] || btnLoc_[0]->isChecked();
}

// The row has to arrive as a QString; a bare string literal would convert to bool and pick the
// other overload.
void ConfigDialog::lockSection(const QString& row)
{
    lockSection(row.contains(ConfigSection::Word));
}

void ConfigDialog::lockSection(bool configuration)
{
    if (!btnLoc_[0])
        return;
    // The chosen button is checked before the other is disabled, so the disabled one is not left
    // as the choice.
    btnLoc_[configuration ? 0 : 1]->setChecked(true);
    btnLoc_[configuration ? 1 : 0]->setEnabled(false);
}

void ConfigDialog::finishConfig(const DoneStatement& done, DoneOptions options)
{
    if (configurationChosen())
        options |= DoneOption::ConfigurationSection;
    finishStatement(done, options);
}

bool ConfigDialog::refusing() const
{
    return state().ViewCodeMode != -1;
}

void ConfigDialog::finishOneRow(qint16 kind, qint16 numLines, const QString& text, const QString& code)
{
    DoneStatement done;
    done.record.InstType = kind;
    done.record.NumLines = numLines;
    done.record.StmtText = text;
    done.record.CmdText = code;
    done.rows = {text};
    done.formName = objectName();
    finishConfig(done);
}

DigitFormatBoxes* ConfigDialog::addDigitFormat(QWidget* frame, const DigitFormatPlaces& places,
                                               const DigitFormatTexts& texts)
{
    // The frame owns the boxes as their parent. An answer other than Yes counts as No.
    return new DigitFormatBoxes(
        frame, places, texts, [this](const QString& text) { message(text); },
        [this](const QString& text) { return message(text, MsgButtons::YesNo, MsgIcon::None) == MsgResult::Yes; });
}
