/*
 * Defines the position of an axis for the main encoder, the auxiliary encoder or both, one detail
 * row for each ADD. RowByRowDialog runs ADD and DONE and calls back here: refusal judges the
 * boxes, detailRow makes the row's text and rowCode turns such a text into code. entry is the one
 * place where the boxes are read, so check and row work on the same values. load and
 * btnRemove_Click serve reopened and listed rows.
 */
#include "instructions/config/dialogs/frmProgCfgDP.h"

#include "core/state/AppState.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

frmProgCfgDP::frmProgCfgDP(ProgramModel& model)
    : RowByRowDialog(QStringLiteral("frmProgCfgDP"), QStringLiteral("Define Position"), {5328, 3504},
                     QStringLiteral("Define Position - Message"), model, DefinePosition::Kind,
                     {DefinePosition::ListingTitle, DefinePosition::ListingTitle, DefinePosition::ConfigTitle})
{
    axisOpt_ = addAxisOptions({120, 60, 3615, 615}, 840, 615, [this](int axis) { axisOpt_Click(axis); });

    auto* positions = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Position "), {120, 780, 3615, 1215});
    const std::array<QString, 2> checks = {QStringLiteral("Main Encoder"), QStringLiteral("Aux Encoder")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the main encoder and index 1 the auxiliary one, alike for the check box, the
        // value box and the unit label; entry and load rely on this pairing.
        const int top = 300 + i * 420;
        auto* check = new QCheckBox(checks[std::size_t(i)], positions);
        check->setObjectName(QStringLiteral("mainChk(%1)").arg(i));
        PlaceTwips(check, 120, top, 1455, 315);
        mainChk_[std::size_t(i)] = check;
        auto* box = new ValueBox(QStringLiteral("txtEnc(%1)").arg(i), positions);
        PlaceTwips(box, 1680, top, 1095, 315);
        box->setText(QStringLiteral("0"));
        txtEnc_[std::size_t(i)] = box;
        unitLbl_[std::size_t(i)] =
            addLabel(QStringLiteral("unitLbl(%1)").arg(i), QString(), 2880, top + 30, 615, 255, positions);
    }
    addSectionOption(QStringLiteral("Frame2"), {120, 2100, 3615, 615}, {240, 240, 1215, 255}, {1440, 0}, false);

    addRowButtons({3960, 2160, 1215, 375}, {3960, 2640, 1215, 375}, 2160);
    addHelpButton(3960, 180, 1215, 375);
    // Below the visible window: the listing and REMOVE.
    addListing(QStringLiteral("Define Position &Listing:"), {120, 3600, 3615, 255}, {120, 3900, 3615, 1215});
    auto* remove = new QPushButton(QStringLiteral(" &REMOVE"), this);
    remove->setObjectName(QStringLiteral("btnRemove"));
    PlaceTwips(remove, 3960, 3900, 1215, 375);
    connect(remove, &QPushButton::clicked, this, &frmProgCfgDP::btnRemove_Click);

    // X is already chosen on the screen, but axis_ and the unit labels are set only by this
    // handler, so it is called once by hand.
    axisOpt_Click(0);
    txtEnc_[0]->setFocus();
}

void frmProgCfgDP::axisOpt_Click(int axis)
{
    axis_ = ConfigSection::AxisLetter(axis);
    // Both encoders share the axis's unit. If the axis has none, the labels keep the text they
    // had.
    if (const std::optional<QString> unit = ConfigSection::LengthUnit(axis))
        for (QLabel* label : unitLbl_)
            label->setText(*unit);
}

void frmProgCfgDP::btnRemove_Click()
{
    QListWidgetItem* chosen = myList()->currentItem();
    // A list can have a current item that is not selected, so both are tested before a row is
    // taken as chosen.
    if (!chosen || !chosen->isSelected()) {
        message(QStringLiteral("Please make selection first !!!"));
        return;
    }
    const int row = myList()->row(chosen);
    if (row == 0) {
        message(QStringLiteral("Cannot delete module header !!!"));
        return;
    }
    // takeItem only detaches the item and leaves it to the caller, hence the delete.
    delete myList()->takeItem(row);
    // A count of 1 means that only the title is left. With no detail row bound to a section any
    // more, the choice that the first ADD locked is opened again.
    if (myList()->count() == 1 && sectionFrame()) {
        sectionFrame()->setEnabled(true);
        btnLoc()[0]->setEnabled(true);
        btnLoc()[1]->setEnabled(true);
    }
}

DefinePosition::Entry frmProgCfgDP::entry() const
{
    DefinePosition::Entry entry;
    entry.axis = axis_;
    entry.main = mainChk_[0]->isChecked();
    entry.aux = mainChk_[1]->isChecked();
    entry.mainValue = txtEnc_[0]->text();
    entry.auxValue = txtEnc_[1]->text();
    entry.configuration = configurationChosen();
    return entry;
}

QString frmProgCfgDP::detailRow() const
{
    return DefinePosition::DetailRow(entry());
}

QString frmProgCfgDP::rowCode(const QString& row) const
{
    // The code is made from the row's text and not from the boxes, so a listed row can be coded
    // after the boxes have changed.
    return DefinePosition::RowCode(row, AxisSetup());
}

std::optional<QString> frmProgCfgDP::refusal() const
{
    const DefinePosition::Entry values = entry();
    const int axis = DefinePosition::AxisIndex(values.axis);
    // qMax keeps the index inside the array should AxisIndex give a negative number; the scale of
    // axis 0 is used then.
    const float scale = AxisSetup().CntlrScale[std::size_t(qMax(0, axis))];
    // A value is tested only if the entry uses its encoder, so the text in the other box cannot
    // hold up ADD. The scale is needed because the limit applies to counts, not to the units
    // typed.
    if ((DefinePosition::UsesMain(values) && !DefinePosition::CountFits(values.mainValue, scale))
        || (DefinePosition::UsesAux(values) && !DefinePosition::CountFits(values.auxValue, scale)))
        return QStringLiteral("Position must be a number within the 32-bit count range !!!");
    return std::nullopt;
}

void frmProgCfgDP::load(const QString& Temp)
{
    const DefinePosition::Loaded read = DefinePosition::ReadRow(Temp);
    lockSection(Temp);
    // What the row does not give is left alone: in a fresh dialog that is axis X and "0" in the
    // boxes.
    if (read.axis) {
        const int axis = DefinePosition::AxisIndex(*read.axis);
        axisOpt_[std::size_t(axis)]->setChecked(true);
        // Checking a button from code is not a click, so the handler is called here to bring axis_
        // and the units into line.
        axisOpt_Click(axis);
    }
    if (read.mainValue)
        txtEnc_[0]->setText(*read.mainValue);
    if (read.auxValue)
        txtEnc_[1]->setText(*read.auxValue);
    mainChk_[0]->setChecked(read.mainChecked);
    mainChk_[1]->setChecked(read.auxChecked);
}

void LoadProgCfgDP(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgDP>(model, [&](frmProgCfgDP& dialog) { dialog.load(Temp); });
}
