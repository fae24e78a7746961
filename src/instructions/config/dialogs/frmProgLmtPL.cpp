/*
 * Edits a forward and a backward software position limit for each axis. Boxes and bars hold user
 * units, and the axis's SetupScale turns them into counts, which must fit the 32-bit range. Boxes,
 * bars and couplings are indexed by side and then by axis. BoxBarCoupling links a box and its bar
 * while the user works, and txt_Enter handles the Return key. DONE goes by the box texts alone,
 * checks them all, and only then writes a row in units and a code in counts.
 */
#include "instructions/config/dialogs/frmProgLmtPL.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/Rounding.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/PositionLimit.h"
#include "instructions/config/TypedNumber.h"
#include "instructions/config/dialogs/BoxBarCoupling.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace {

// Counts per step of a bar: the 32-bit count range over the bar's range.
constexpr double StepFactor = 65537;
// The bars span the signed 16-bit range. The top position times StepFactor is 32767 * 65537 =
// 2147450879, just under the 32-bit maximum.
constexpr int BarMinimum = -32768;
constexpr int BarMaximum = 32767;

bool FitsInCounts(double count, bool forward)
{
    constexpr double Most = std::numeric_limits<qint32>::max();
    // A forward count of -3000000000 passes because only its upper end is tested; the same count
    // fails as a backward limit.
    return forward ? count <= Most : std::abs(count) <= Most;
}

}  // namespace

// ModifyMode is taken from the program state once, here, so that state must be set before the
// dialog is constructed. It is true while an existing statement is being edited.
frmProgLmtPL::frmProgLmtPL(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgLmtPL"), QStringLiteral("Position Limit"), {7344, 3948},
                   QStringLiteral("Position Limit - Message"), model)
    , ModifyMode(state().ModifyMode == -1)
{
    addSectionOption(QStringLiteral("Frame2"), {120, 60, 7065, 615}, {240, 270, 1335, 255}, {1560, 0}, false);
    const int maxAxis = App().MaxAxisIndex;
    // Axes beyond MaxAxisIndex get an empty unit, so the list has four entries and can be indexed
    // by any axis below.
    for (int axis = 0; axis < 4; ++axis)
        units_ << (axis <= maxAxis ? ConfigSection::LengthUnit(axis).value_or(QString()) : QString());
    // In these tables index 0 is the forward side and index 1 the backward side. The Side values
    // are used as indexes in the same way, so the two orders must stay in step.
    const char* const frameNames[] = {"Frame5", "Frame1"};
    const char* const captions[] = {" Forward ", " Backward "};
    const char* const labels[] = {"axisF", "axisB"};
    const char* const bars[] = {"scrlFL", "scrlBL"};
    const char* const boxes[] = {"txtFL", "txtBL"};
    const char* const unitNames[] = {"Label1", "Label2"};
    for (int side = 0; side < 2; ++side) {
        auto* frame = addFrame(QLatin1String(frameNames[side]), QLatin1String(captions[side]), {120 + side * 3585, 735, 3480, 2040});
        for (int axis = 0; axis < 4; ++axis) {
            const std::size_t k = std::size_t(axis);
            const int top = 300 + axis * 420;
            QLabel* label = addLabel(QStringLiteral("%1(%2)").arg(QLatin1String(labels[side])).arg(axis),
                                     QStringLiteral("Axis ") + ConfigSection::AxisLetter(axis), 120, top, 735, 255,
                                     frame);
            auto* bar = new QScrollBar(Qt::Horizontal, frame);
            bar->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(bars[side])).arg(axis));
            bar->setRange(BarMinimum, BarMaximum);
            bar->setSingleStep(axis == 0 ? 1 : 100);
            bar->setPageStep(1000);
            bar->setValue(axis == 0 ? 0 : 1);
            PlaceTwips(bar, 900, top, 1095, 255);
            ValueBox* box = addValueBox(QStringLiteral("%1(%2)").arg(QLatin1String(boxes[side])).arg(axis), label,
                                        {2055, top - 30, 855, 315}, frame);
            QLabel* unit = addLabel(QStringLiteral("%1(%2)").arg(QLatin1String(unitNames[side])).arg(axis),
                                    units_.at(axis), 2970, top, 435, 255, frame);
            boxes_[std::size_t(side)][k] = box;
            bars_[std::size_t(side)][k] = bar;
            const bool on = axis <= maxAxis;
            for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(bar),
                                    static_cast<QWidget*>(box), static_cast<QWidget*>(unit)})
                widget->setEnabled(on);
            const double scale = AxisSetup().SetupScale[k];
            // An axis that is absent or has no scale gets no coupling and no Return handler. That
            // is why txt_Enter can use couplings_ without a null check.
            if (!on || scale == 0)
                continue;
            box->setKeyDown([this](QKeyEvent* event) {
                // One flag serves all boxes and describes the latest key pressed in any of them. A
                // minus from the keypad carries KeypadModifier and does not set it; any other key
                // clears it.
                MainMinusLast = event->key() == Qt::Key_Minus && !(event->modifiers() & Qt::KeypadModifier);
            });
            CouplingRule rule;
            rule.rangeMessage = rangeMessage(Side(side), axis);
            // The cast cuts off the fraction toward zero, so the text for a bar is a whole number
            // of units.
            rule.barText = [](double units) { return QString::number(qint64(units)); };
            // A lone "-" from the main keyboard counts as 0 while it is typed.
            rule.read = [this](const QString& text) -> std::optional<double> {
                // The flag is tested before the text is parsed, because a lone "-" is not yet a
                // number. An empty box also reads as 0.
                if (text.isEmpty() || MainMinusLast)
                    return 0;
                return TypedNumber::Read(text);
            };
            // Forward limits have no lower bound in counts, backward ones are
            // bounded both ways.
            const bool forward = side == Forward;
            rule.fits = [forward, scale](double units) { return FitsInCounts(units * scale, forward); };
            rule.barFits = [forward, scale](int units) {
                // A bar position is in units, so it is scaled before the test: position 30000 at a
                // scale of 100000 is 3000000000 counts and does not fit. The product is narrowed
                // to float first, which matters at the very edge, where 2147483647 becomes
                // 2147483648 and fails.
                return FitsInCounts(double(float(double(units) * scale)), forward);
            };
            rule.dropLastCharacter = true;
            // The pointer is kept so that txt_Enter can call showBar after a refusal.
            couplings_[std::size_t(side)][k] =
                new BoxBarCoupling(box, bar, rule, [this](const QString& text) { message(text); }, &ModifyMode);
            connect(box, &QLineEdit::returnPressed, this, [this, side, axis] { txt_Enter(Side(side), axis); });
        }
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 2880, 2175, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2565, 2880, 2175, 375);
    addHelpButton(5010, 2880, 2175, 375);
}

// Gives the limits of the bar range converted to user units. At a scale of 1000 the upper bound is
// 2147450879 / 1000, shown as about 2147451. A scale of zero leaves the brackets empty instead of
// dividing by it.
QString frmProgLmtPL::rangeMessage(Side side, int axis) const
{
    const double scale = AxisSetup().SetupScale[std::size_t(axis)];
    const QString bounds = scale == 0 ? QString()
                                      : Basic::SingleText(float(BarMinimum * StepFactor / scale)) +
                                            QStringLiteral(" ~ ") +
                                            Basic::SingleText(float(BarMaximum * StepFactor / scale));
    return (side == Forward ? QStringLiteral("Forward") : QStringLiteral("Backward")) +
           QStringLiteral(" software position limit out of range [") + bounds + QStringLiteral("] ") +
           units_.value(axis) + QStringLiteral(" !!!");
}

// Runs when Return is pressed in a box: checks the typed limit and moves the bar to it. A text of
// exactly "0" is left alone.
void frmProgLmtPL::txt_Enter(Side side, int axis)
{
    const std::size_t k = std::size_t(axis);
    const QString text = boxes_[std::size_t(side)][k]->text();
    // While an existing statement is edited the bars do not follow the boxes.
    if (ModifyMode || text == QLatin1String("0"))
        return;
    // No count means the text cannot be used as a limit. The user gets the range message and the
    // bar is not moved.
    if (!PositionLimit::Count(text, AxisSetup().SetupScale[k])) {
        message(rangeMessage(side, axis));
        couplings_[std::size_t(side)][k]->showBar();
        return;
    }
    // Read can be dereferenced because Count has just accepted the same text. The bar takes whole
    // units, so 12.5 moves it to 12, while an accepted 40000 lies beyond its end and leaves it in
    // place.
    const double whole = Basic::RoundHalfEven(*TypedNumber::Read(text));
    if (whole >= BarMinimum && whole <= BarMaximum)
        bars_[std::size_t(side)][k]->setValue(int(whole));
}

// Puts the limits from the row into the boxes as text, in the order of the axes. The bars are not
// set here, and a list shorter than four leaves the remaining boxes as they were.
void frmProgLmtPL::load(const QString& Temp)
{
    lockSection(Temp);
    const PositionLimit::Lists lists = PositionLimit::ReadLists(Temp);
    const QStringList* sides[] = {&lists.forward, &lists.backward};
    for (int side = 0; side < 2; ++side)
        for (int axis = 0; axis < 4 && axis < sides[side]->size(); ++axis)
            boxes_[std::size_t(side)][std::size_t(axis)]->setText(sides[side]->at(axis));
}

void frmProgLmtPL::btnDone_Click()
{
    const int maxAxis = App().MaxAxisIndex;
    std::array<QStringList, 2> texts;
    std::array<QStringList, 2> counts;
    for (int side = 0; side < 2; ++side)
        for (int axis = 0; axis <= maxAxis && axis < 4; ++axis) {
            const QString text = boxes_[std::size_t(side)][std::size_t(axis)]->text();
            const std::optional<qint64> count = PositionLimit::Count(text, AxisSetup().SetupScale[std::size_t(axis)]);
            // The first text without a count ends DONE before anything is written, with the
            // forward side checked first. When refusing() is false the text is kept instead:
            // unchanged for the row, trimmed for the code.
            if (!count && refusing()) {
                message(rangeMessage(Side(side), axis));
                return;
            }
            // The row keeps the user's units and the code gets counts: at a scale of 1000, a box
            // with 2.5 gives 2.5 for the row and 2500 for the code.
            texts[std::size_t(side)] << (count ? Basic::PlainDecimal(*TypedNumber::Read(text)) : text);
            counts[std::size_t(side)] << (count ? QString::number(*count) : text.trimmed());
        }
    // Both sides are joined up to the same last axis, so a position in either list means the same
    // axis.
    const QString forward = PositionLimit::Join(counts[Forward], maxAxis);
    const QString backward = PositionLimit::Join(counts[Backward], maxAxis);
    finishOneRow(PositionLimit::Kind, 1,
                 PositionLimit::Row(units_, PositionLimit::Join(texts[Forward], maxAxis),
                                    PositionLimit::Join(texts[Backward], maxAxis), maxAxis, configurationChosen()),
                 PositionLimit::Code(forward, backward));
}

void LoadProgLmtPL(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgLmtPL>(model, [&](frmProgLmtPL& dialog) { dialog.load(Temp); });
}
