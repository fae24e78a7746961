/*
 * Collects an axis with its main and auxiliary encoder types and hands them to the row-by-row base
 * class as text. The option handlers keep axis_, main_ and aux_ in step with the buttons, and
 * detailRow() packs those members with the position boxes into an EncoderConfig::Entry. rowCode()
 * goes the other way, from a row's text to its code. load() sets the buttons from a reopened row
 * and relies on the same handlers to update the type members.
 */
#include "instructions/config/dialogs/frmProgCfgENC.h"

#include "core/shell/ControlNames.h"
#include "core/state/AppState.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/DefinePosition.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

const char* const TypeNames[] = {"Normal quadrature", "Normal pulse and direction", "Reversed quadrature",
                                 "Reversed pulse and direction"};

}  // namespace

frmProgCfgENC::frmProgCfgENC(ProgramModel& model)
    : RowByRowDialog(QStringLiteral("frmProgCfgENC"),
                     model.state().ModifyMode == -1 ? QStringLiteral("Encoder - Modify") : QStringLiteral("Encoder"),
                     {7716, 3660}, QStringLiteral("Encoder - Message"), model, EncoderConfig::Kind,
                     {EncoderConfig::Title, EncoderConfig::Title, EncoderConfig::Title})
{
    axisOpt_ = addAxisOptions({120, 60, 5895, 615}, 1440, 735,
                              [this](int axis) { axis_ = ConfigSection::AxisLetter(axis); });
    // The value is captured by reference and written long after this lambda returns, so it has to
    // be a member such as main_ or aux_, not a local. The type and factor are copied for each
    // button.
    const auto addTypes = [this](const QString& frameName, const QString& caption, int left, const QString& name,
                                 std::array<QRadioButton*, 4>& options, int factor, int& value) {
        auto* frame = addFrame(frameName, caption, {left, 780, 2895, 1575});
        for (int type = 0; type < 4; ++type) {
            auto* option = new QRadioButton(QLatin1String(TypeNames[type]), frame);
            option->setObjectName(IndexedName(name, type));
            PlaceTwips(option, 120, 300 + type * 300, 2655, 255);
            // A change of choice toggles two buttons, the one going off and the one coming on;
            // only the latter stores a value. With factor 4, auxiliary type 2 stores 8.
            connect(option, &QRadioButton::toggled, this, [&value, type, factor](bool on) {
                if (on)
                    value = type * factor;
            });
            options[std::size_t(type)] = option;
        }
    };
    addTypes(QStringLiteral("FrameMainEnc"), QStringLiteral(" Main Encoder Type"), 120, QStringLiteral("encoder"),
             encoder_, 1, main_);
    // Factor 4 gives aux_ the values 0, 4, 8 and 12, while main_ runs from 0 to 3, so the two
    // occupy separate bits.
    addTypes(QStringLiteral("FrameAuxEnc"), QStringLiteral(" Aux. Encoder Type"), 3120, QStringLiteral("auxEnc"),
             auxEnc_, 4, aux_);
    encoder_[0]->setChecked(true);
    auxEnc_[0]->setChecked(true);
    addSectionOption(QStringLiteral("Frame2"), {120, 2460, 5895, 615}, {240, 240, 1215, 255}, {1440, 0}, false);

    addRowButtons({6240, 2280, 1335, 375}, {6240, 2760, 1335, 375}, 2280);

    // Outside the visible window: HELP (by its access key), the
    // define-position boxes and the listing.
    addHelpButton(6240, 3840, 1335, 375);
    auto* positions = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Position "), {120, 3840, 5895, 1095});
    const std::array<QString, 2> captions = {QStringLiteral("Main Encoder"), QStringLiteral("Aux. Encoder")};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = addLabel(QStringLiteral("Label%1").arg(i + 1), captions[std::size_t(i)], 120 + i * 2880, 300,
                                 1335, 255, positions);
        txtEnc_[std::size_t(i)] = addValueBox(QStringLiteral("txtEnc(%1)").arg(i), label,
                                              {120 + i * 2880, 600, 1335, 315}, positions);
        // These boxes have no rule that empties a "0" on the first key.
        txtEnc_[std::size_t(i)]->setZeroClearing(false);
        // The boxes start empty, so a row composed without loading one passes empty position texts
        // to DetailRow.
        txtEnc_[std::size_t(i)]->clear();
        addLabel(QStringLiteral("unitLbl(%1)").arg(i), QString(), 1560 + i * 2880, 630, 615, 255, positions);
    }
    addListing(QStringLiteral("Encoder Configuration &Listing:"), {120, 5040, 5895, 255}, {120, 5340, 5895, 1215});
}

QString frmProgCfgENC::detailRow() const
{
    // Types come from the members, already multiplied by their factor, while positions are taken
    // as typed, without conversion.
    EncoderConfig::Entry entry;
    entry.axis = axis_;
    entry.main = main_;
    entry.aux = aux_;
    entry.mainPosition = txtEnc_[0]->text();
    entry.auxPosition = txtEnc_[1]->text();
    entry.configuration = configurationChosen();
    return EncoderConfig::DetailRow(entry);
}

QString frmProgCfgENC::rowCode(const QString& row) const
{
    // Works from the row's text and AxisSetup(), not from the controls, so the buttons may have
    // moved on to another axis since the row was written.
    return EncoderConfig::RowCode(row, AxisSetup());
}

void frmProgCfgENC::load(const QString& Temp)
{
    const EncoderConfig::Loaded read = EncoderConfig::ReadRow(Temp);
    lockSection(Temp);
    if (read.main)
        encoder_[std::size_t(*read.main)]->setChecked(true);
    // auxOption is a button index from 0 to 3, not the multiplied value: index 3 checks the last
    // button, whose handler then stores 12 in aux_.
    if (read.auxOption)
        auxEnc_[std::size_t(*read.auxOption)]->setChecked(true);
    if (read.axis) {
        const int axis = DefinePosition::AxisIndex(*read.axis);
        axisOpt_[std::size_t(axis)]->setChecked(true);
        // Set directly as well, so axis_ matches the row even if checking the button does not run
        // the axis handler.
        axis_ = *read.axis;
    }
    // The position boxes lie out of sight, but filling them carries a reopened row's positions
    // through to the next detailRow().
    if (read.mainPosition)
        txtEnc_[0]->setText(*read.mainPosition);
    if (read.auxPosition)
        txtEnc_[1]->setText(*read.auxPosition);
}

void LoadProgCfgENC(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgENC>(model, [&](frmProgCfgENC& dialog) { dialog.load(Temp); });
}
