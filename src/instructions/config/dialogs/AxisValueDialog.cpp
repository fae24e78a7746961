/*
 * Builds and runs a grid of value boxes, one frame per column and one row per axis, for dialogs
 * that enter numbers axis by axis. The constructor copies the column descriptions and makes the
 * controls; boxes_, couplings_ and units_ are then indexed by column first and axis second.
 * Derived classes fill the boxes through prefill or loadColumn and read them back with doneValues.
 * The couplings hold a pointer to Loading, which loadColumn raises while it writes stored texts.
 */
#include "instructions/config/dialogs/AxisValueDialog.h"

#include "core/state/AppState.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/TypedNumber.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

AxisValueDialog::AxisValueDialog(const QString& formName, const QString& caption, QSize twips,
                                 const QString& messageTitle, ProgramModel& model, const std::vector<Column>& columns,
                                 const std::array<bool, 4>& offered, int buttonsTop)
    : ConfigDialog(formName, caption, twips, messageTitle, model)
    , columns_(columns)
    , offered_(offered)
{
    for (const Column& column : columns_) {
        auto* frame = new QGroupBox(column.frameCaption, this);
        frame->setObjectName(column.frameName);
        const QRect at = column.frameTwips;
        // Widths are worked out from the frame's: with an inner width of 3015 and a unit, the bar
        // runs from 480 to 1380 and the box starts at 1485.
        PlaceTwips(frame, at.x(), at.y(), at.width(), at.height());
        const int inner = at.width();
        const int unitWidth = column.unit.isEmpty() ? 0 : 555;
        std::array<ValueBox*, 4> boxes{};
        std::array<BoxBarCoupling*, 4> couplings{};
        std::array<QLabel*, 4> units{};
        for (int axis = 0; axis < 4; ++axis) {
            const int top = 300 + axis * 420;
            QLabel* label = addLabel(QStringLiteral("%1(%2)").arg(column.label).arg(axis),
                                     QString(ConfigSection::AxisLetter(axis)), 120, top, 255, 255, frame);
            auto* bar = new QScrollBar(Qt::Horizontal, frame);
            bar->setObjectName(QStringLiteral("%1(%2)").arg(column.bar).arg(axis));
            // The range must be set before the value, since a scroll bar clamps its value to the
            // current range.
            bar->setRange(column.barMinimum, column.barMaximum);
            bar->setSingleStep(column.smallStep);
            bar->setPageStep(column.largeStep);
            bar->setValue(axis == 1 ? column.yBarStart : column.barStart);
            PlaceTwips(bar, 480, top, inner - 1560 - unitWidth, 255);
            ValueBox* box = addValueBox(QStringLiteral("%1(%2)").arg(column.box).arg(axis), label,
                                        {inner - 975 - unitWidth, top - 30, 855, 315}, frame);
            box->clear();
            box->setZeroClearing(column.zeroClearing);
            if (!column.unit.isEmpty())
                units[std::size_t(axis)] = addLabel(QStringLiteral("%1(%2)").arg(column.unit).arg(axis),
                                                    QStringLiteral("Volt"), inner - 555, top, 435, 255, frame);
            // The coupling is made after the bar has its start value and the box is cleared, so
            // setting these two does not pass through it.
            couplings[std::size_t(axis)] =
                new BoxBarCoupling(box, bar, column.rule, [this](const QString& text) { message(text); }, &Loading);
            boxes[std::size_t(axis)] = box;
            const bool on = offered_[std::size_t(axis)];
            for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(bar), static_cast<QWidget*>(box)})
                widget->setEnabled(on);
            if (units[std::size_t(axis)])
                units[std::size_t(axis)]->setEnabled(on);
        }
        boxes_.push_back(boxes);
        couplings_.push_back(couplings);
        units_.push_back(units);
    }
    // A third of the usable width goes to each button: a width of 4965 gives a step of 1575, so
    // the buttons are 1335 wide and start at 120, 1695 and 3270.
    const int step = (twips.width() - 240) / 3;
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, buttonsTop, step - 240, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 120 + step, buttonsTop, step - 240, 375);
    addHelpButton(120 + 2 * step, buttonsTop, step - 240, 375);
}

void AxisValueDialog::hideUnitsNotOffered()
{
    // A column without a unit name has null entries here, hence the pointer test.
    for (const auto& units : units_)
        for (std::size_t axis = 0; axis < units.size(); ++axis)
            if (units[axis] && !offered_[axis])
                units[axis]->hide();
}

// Loading is not raised here, unlike in loadColumn, and axes not offered keep their empty boxes.
void AxisValueDialog::prefill(std::size_t column, const QString& text)
{
    for (int axis = 0; axis < 4; ++axis)
        if (offered_[std::size_t(axis)])
            couplings_[column][std::size_t(axis)]->load(text);
}

// Axes not offered are filled too, so their stored texts survive until doneValues. A shorter list
// leaves the remaining boxes alone. Loading ends up false whatever it was before, so a caller that
// needs it raised for longer must set it again.
void AxisValueDialog::loadColumn(std::size_t column, const QStringList& values)
{
    Loading = true;
    for (int axis = 0; axis < values.size() && axis < 4; ++axis)
        couplings_[column][std::size_t(axis)]->load(values.at(axis));
    Loading = false;
}

// The list has one entry per axis, empty texts included, so an entry's position is its axis. The
// first bad box shows the message and ends the reading; the caller must tell this empty optional
// from a list of empty texts.
std::optional<QStringList> AxisValueDialog::doneValues(std::size_t column)
{
    const Column& rules = columns_[column];
    QStringList values;
    for (int axis = 0; axis <= App().MaxAxisIndex && axis < 4; ++axis) {
        const QString text = boxes_[column][std::size_t(axis)]->text();
        // Texts of axes not offered pass unchecked, because the user cannot correct a disabled
        // box; so does every text while refusing() is false.
        if (!refusing() || !offered_[std::size_t(axis)]) {
            values << text;
            continue;
        }
        const std::optional<QString> written =
            TypedNumber::Canonical(text, rules.rule.low, rules.rule.high, rules.emptyAllowed);
        if (!written) {
            message(rules.rule.rangeMessage);
            return std::nullopt;
        }
        values << *written;
    }
    return values;
}

// A MaxAxisIndex of 1 gives true, true, false, false.
std::array<bool, 4> AxesUpToLast()
{
    std::array<bool, 4> axes{};
    for (int axis = 0; axis < 4; ++axis)
        axes[std::size_t(axis)] = axis <= App().MaxAxisIndex;
    return axes;
}

std::array<bool, 4> ServoAxes()
{
    std::array<bool, 4> axes = AxesUpToLast();
    // This only narrows the set: an axis above the last stays out whatever its motor type.
    for (int axis = 0; axis < 4; ++axis)
        axes[std::size_t(axis)] = axes[std::size_t(axis)] && AxisSetup().AxisMotorType[std::size_t(axis)] == 1;
    return axes;
}
