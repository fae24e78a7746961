/*
 * Shows the active level of three inputs as option pairs and converts them to and from one
 * statement row. The constructor, load and btnDone_Click all index the inputs in the same order,
 * limit, home, latch, which is also the order of the DedicatedInputs levels. A true level stands
 * for "Active High", the second option of a pair.
 */
#include "instructions/config/dialogs/frmProgIOSW.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

frmProgIOSW::frmProgIOSW(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgIOSW"), QStringLiteral("Dedicated Inputs"), {5472, 3456},
                   QStringLiteral("Dedicated Inputs - Message"), model)
{
    struct Input {
        const char* frameName;
        const char* caption;
        const char* option;
        QRect frame;
    };
    const Input inputs[] = {{"Frame1", " Limit Switch ", "lmtOpt", {120, 60, 2535, 975}},
                            {"Frame2", " Home Switch ", "homeOpt", {120, 1080, 5175, 975}},
                            {"Frame3", " Position Latch ", "latchOpt", {2760, 60, 2535, 975}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Input& input = inputs[i];
        // The wide home frame sets its options side by side, 2520 twips apart, which leaves room
        // below for the two hint labels. The two narrow frames stack theirs 330 twips apart.
        levels_[i] = addOptionPair(QLatin1String(input.frameName), QLatin1String(input.caption), input.frame,
                                   QLatin1String(input.option),
                                   {QStringLiteral("Active Low"), QStringLiteral("Active High")},
                                   {120, 300, 2175, 255},
                                   i == 1 ? QPoint(2520, 0) : QPoint(0, 330));
        // Every input starts low, and load depends on it.
        levels_[i][0]->setChecked(true);
    }
    auto* home = levels_[1][0]->parentWidget();
    addLabel(QStringLiteral("lblHome(0)"), QStringLiteral("Go backward to find Home switch."), 120, 600, 2520, 255,
             home);
    addLabel(QStringLiteral("lblHome(1)"), QStringLiteral("Go forward to find Home switch."), 2655, 600, 2505, 255,
             home);
    addSectionOption(QStringLiteral("Frame4"), {120, 2160, 1935, 1095}, {240, 300, 1455, 255}, {0, 390}, false);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 2280, 2280, 975, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3300, 2280, 975, 375);
    addHelpButton(4320, 2280, 975, 375);
}

void frmProgIOSW::load(const QString& Temp)
{
    lockSection(DedicatedInputs::InConfiguration(Temp));
    const DedicatedInputs::Levels high = DedicatedInputs::ReadRow(Temp);
    // Only high levels are applied. A low one needs no action because the constructor has already
    // checked option 0.
    for (std::size_t i = 0; i < 3; ++i)
        if (high[i])
            levels_[i][1]->setChecked(true);
}

void frmProgIOSW::btnDone_Click()
{
    DedicatedInputs::Levels high{};
    // Reading option 1 alone is enough, since a pair has just these two states.
    for (std::size_t i = 0; i < 3; ++i)
        high[i] = levels_[i][1]->isChecked();
    // The same levels feed both texts, so row and code agree; the section choice goes into the row
    // alone.
    finishOneRow(DedicatedInputs::Kind, 1, DedicatedInputs::Row(high, configurationChosen()),
                 DedicatedInputs::Code(DedicatedInputs::Fields(high)));
}

void LoadProgIOSW(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgIOSW>(model, [&](frmProgIOSW& dialog) { dialog.load(Temp); });
}
