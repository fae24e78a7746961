/*
 * Builds a grid of four axis frames with three gains each, every gain a box coupled to a scroll
 * bar that counts in fractions of the gain. A table gives the names, scale and limits per gain,
 * and arrays indexed first by gain, then by axis, hold the controls. Loading splits the row into
 * three lists and feeds them through the couplings while a flag is set. DONE gathers the lists
 * back, stops at the first gain out of range, and writes one row with its code.
 */
#include "instructions/config/dialogs/frmProgServoPID.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/TypedNumber.h"
#include "instructions/config/dialogs/AxisValueDialog.h"
#include "instructions/config/dialogs/BoxBarCoupling.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {

// One line of the gain table. factor is the number of bar counts per gain unit, and barMaximum is
// in those counts, so barMaximum divided by factor is the highest gain; message has to quote that
// result.
struct GainRow {
    const char* label;
    const char* caption;
    const char* box;
    const char* bar;
    int factor;
    int barMaximum;
    const char* message;
};

// KP, KI, KD: the bar counts eighths of a gain unit at most.
const GainRow Rows[] = {
    {"Label1", "Proportional Gain", "txtKP", "scrlKP", 32, 32764,
     "Proportional gain out of range [0 ~ 1023.875] !!!"},
    {"Label3", "Integral Gain", "txtKI", "scrlKI", 16, 32766, "Integral gain out of range [0 ~ 2047.875] !!!"},
    {"Label2", "Derivative Gain", "txtKD", "scrlKD", 8, 32767, "Derivative gain out of range [0 ~ 4095.875] !!!"},
};

// Derives the coupling's limits from a table line; the lower limit keeps its default.
CouplingRule RuleOf(const GainRow& row)
{
    CouplingRule rule;
    rule.factor = row.factor;
    // Division in double keeps the fraction: 32764 / 32 = 1023.875, 32766 / 16 = 2047.875 and
    // 32767 / 8 = 4095.875, the limits quoted in the messages.
    rule.high = double(row.barMaximum) / row.factor;
    rule.rangeMessage = QLatin1String(row.message);
    rule.barText = [](double gain) { return Basic::DoubleText(gain); };
    return rule;
}

}  // namespace

// Controls are made for all four axes whatever the controller has, so the arrays hold no null
// pointers afterwards; included_ is settled first because it decides which frames can be used.
frmProgServoPID::frmProgServoPID(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgServoPID"), QStringLiteral("PID Gains"), {7416, 5616},
                   QStringLiteral("PID Gains - Message"), model)
    , included_(App().Offline == -1 ? AxesUpToLast() : ServoAxes())
{
    // The servo dialogs leave ActiveFormName to the window that comes next.
    setUnloadKeeps(KeepActiveFormName);
    addSectionOption(QStringLiteral("Frame2"), {120, 60, 7155, 615}, {240, 270, 1335, 255}, {1560, 0}, false);
    // Only a new statement starts from zeros. While one is edited, ModifyMode is -1 and the boxes
    // stay blank until the loader fills them.
    const bool newStatement = state().ModifyMode != -1;
    for (int axis = 0; axis < 4; ++axis) {
        // Two frames per line: axis 3 lands at left 120 + 3615 = 3735 and top 735 + 1695 = 2430.
        auto* frame = addFrame(QStringLiteral("Frame(%1)").arg(axis), QStringLiteral(" Axis ") + ConfigSection::AxisLetter(axis), {120 + (axis % 2) * 3615, 735 + (axis / 2) * 1695, 3540, 1620});
        frames_[std::size_t(axis)] = frame;
        for (int gain = 0; gain < 3; ++gain) {
            const GainRow& row = Rows[gain];
            const int top = 300 + gain * 420;
            QLabel* label = addLabel(QStringLiteral("%1(%2)").arg(QLatin1String(row.label)).arg(axis),
                                     QLatin1String(row.caption), 120, top, 1500, 255, frame);
            auto* bar = new QScrollBar(Qt::Horizontal, frame);
            bar->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(row.bar)).arg(axis));
            bar->setRange(0, row.barMaximum);
            // An arrow click moves each gain by 0.125, as 4/32, 2/16 or 1/8; a page step below is
            // one full gain unit.
            bar->setSingleStep(row.factor / 8);
            bar->setPageStep(row.factor);
            PlaceTwips(bar, 1680, top, 1035, 255);
            ValueBox* box = addValueBox(QStringLiteral("%1(%2)").arg(QLatin1String(row.box)).arg(axis), label,
                                        {2775, top - 30, 645, 315}, frame);
            // Cleared before the coupling is made, so the coupling does not see this change.
            box->clear();
            couplings_[std::size_t(gain)][std::size_t(axis)] = new BoxBarCoupling(
                box, bar, RuleOf(row), [this](const QString& text) { message(text); }, &PidLoading);
            boxes_[std::size_t(gain)][std::size_t(axis)] = box;
            if (newStatement && axis <= App().MaxAxisIndex)
                couplings_[std::size_t(gain)][std::size_t(axis)]->load(QStringLiteral("0"));
        }
        // Disabling a frame disables the boxes and bars in it, so an axis left out keeps its
        // controls visible but takes no input.
        frame->setEnabled(included_[std::size_t(axis)]);
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 4200, 2175, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2610, 4200, 2175, 375);
    addHelpButton(5100, 4200, 2175, 375);
}

void frmProgServoPID::load(const QString& Temp)
{
    lockSection(Temp);
    // All couplings share this flag by address; it covers the whole fill, so no box or bar reacts
    // halfway through.
    PidLoading = true;
    const PidGains::Lists groups = PidGains::Groups(Temp);
    for (int gain = 0; gain < 3; ++gain) {
        // A list may hold fewer fields than there are axes; the loop then ends early and the
        // remaining boxes keep what they had.
        const QStringList fields = ConfigSection::AxisFields(groups[std::size_t(gain)], App().MaxAxisIndex);
        for (int axis = 0; axis < fields.size() && axis < 4; ++axis)
            couplings_[std::size_t(gain)][std::size_t(axis)]->load(fields.at(axis));
    }
    PidLoading = false;
}

void frmProgServoPID::btnDone_Click()
{
    const int maxAxis = App().MaxAxisIndex;
    PidGains::Lists lists;
    // Checks run gain by gain, so a bad proportional gain on the last axis is reported before a
    // bad integral gain on the first.
    for (int gain = 0; gain < 3; ++gain) {
        QStringList values;
        for (int axis = 0; axis <= maxAxis && axis < 4; ++axis) {
            const QString text = boxes_[std::size_t(gain)][std::size_t(axis)]->text();
            // Axes left out still add their raw text, which keeps each value at its axis position
            // for the list built below. Outside refusing mode every text passes unchecked.
            if (!refusing() || !included_[std::size_t(axis)]) {
                values << text;
                continue;
            }
            const CouplingRule& rule = couplings_[std::size_t(gain)][std::size_t(axis)]->rule();
            const std::optional<QString> written = TypedNumber::Canonical(text, rule.low, rule.high, true);
            if (!written) {
                // Returning here drops the lists gathered so far; the program is not touched.
                message(rule.rangeMessage);
                return;
            }
            values << *written;
        }
        lists[std::size_t(gain)] = PidGains::List(values, included_, maxAxis);
    }
    // Collects the letters of the included axes in axis order for the row; the code needs only the
    // lists.
    QString letters;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        if (included_[std::size_t(axis)])
            letters += ConfigSection::AxisLetter(axis);
    finishOneRow(PidGains::Kind, 1, PidGains::Row(letters, lists, configurationChosen()), PidGains::Code(lists));
}

void LoadProgServoPID(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgServoPID>(model, [&](frmProgServoPID& dialog) { dialog.load(Temp); });
}
