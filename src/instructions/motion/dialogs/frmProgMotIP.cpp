/*
 * Edits one incremental move with a tick, a distance and a unit for each of four axes, and writes
 * it as a single row. The ticks drive the enabled states through Qt's toggled signal, which also
 * fires on setChecked, so setAxes need not call axisOpt_Click. On DONE the controls are gathered
 * into an Axes value, from which the row is made, and the code is later derived from that row.
 */
#include "instructions/motion/dialogs/frmProgMotIP.h"

#include "core/state/AppState.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/AxisMoveText.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// A distance goes into the row as typed, but "(", ")" and "," would split
// the row's axis groups when it is read back.
QString DistanceText(const QString& text)
{
    // Typed text such as "1(2,3)" is kept as "123".
    QString kept = InputFilter::WithoutControlCharacters(text);
    kept.remove(u'(');
    kept.remove(u')');
    kept.remove(u',');
    return kept;
}

}  // namespace

frmProgMotIP::frmProgMotIP(ProgramModel& model)
    : AxisStatementDialog(QStringLiteral("frmProgMotIP"), QStringLiteral("Incremental Position"), {4116, 2400},
                          QStringLiteral("Incremental Position - Message"), model)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Position "), {120, 60, 2760, 2100});
    std::vector<QRect> places;
    for (int axis = 0; axis < 4; ++axis)
        places.push_back({120, 330 + axis * 420, 600, 255});
    axisOpt_ = addCheckBoxes(frame, QStringLiteral("axisOpt"),
                             {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")},
                             places);
    // Axes above this index keep an empty distance and an empty unit, and their boxes start out
    // disabled like the others.
    const int maxAxis = qBound(0, App().MaxAxisIndex, 3);
    for (int axis = 0; axis < 4; ++axis) {
        auto* box = new ValueBox(QStringLiteral("txtER(%1)").arg(axis), frame);
        PlaceTwips(box, 780, 300 + axis * 420, 1200, 315);
        box->setRule(&DistanceText);
        box->setEnabled(false);
        txtER_[std::size_t(axis)] = box;
        QLabel* unit = addLabel(QStringLiteral("Label1(%1)").arg(axis), QString(), 2040, 330 + axis * 420, 600, 255,
                                frame);
        unit->setEnabled(false);
        unit_[std::size_t(axis)] = unit;
        // The box and unit start disabled to match the unticked state. Connecting to toggled
        // rather than clicked keeps them in step when a loader sets the tick.
        connect(axisOpt_[std::size_t(axis)], &QCheckBox::toggled, this, [this, axis] { axisOpt_Click(axis); });
        if (axis <= maxAxis) {
            unit->setText(AxisMoveText::UnitName(axis));
            box->setText(QStringLiteral("0"));
        }
    }
    disableMissingAxes(axisOpt_);
    addButtons({3000, 180}, {0, 480}, {1000, 375});
}

void frmProgMotIP::axisOpt_Click(int axis)
{
    const bool ticked = axisOpt_[std::size_t(axis)]->isChecked();
    txtER_[std::size_t(axis)]->setEnabled(ticked);
    unit_[std::size_t(axis)]->setEnabled(ticked);
}

// Groups that are not ticked are skipped, so their axes keep the "0" and the unit given by the
// constructor. An earlier tick is not removed either.
void frmProgMotIP::setAxes(const IncrementalPosition::Axes& axes)
{
    for (std::size_t axis = 0; axis < 4; ++axis) {
        const IncrementalPosition::Axis& a = axes[axis];
        if (!a.ticked)
            continue;
        axisOpt_[axis]->setChecked(true);
        txtER_[axis]->setText(a.distance);
        unit_[axis]->setText(a.unit);
    }
}

// Gathers four axes regardless of the setup and passes maxAxis along as the limit. The scales are
// copied into the callback, so it works with the factors read at this press.
void frmProgMotIP::btnDone_Click()
{
    const int maxAxis = qBound(0, App().MaxAxisIndex, 3);
    IncrementalPosition::Axes axes;
    for (std::size_t axis = 0; axis < 4; ++axis)
        axes[axis] = {axisOpt_[axis]->isChecked(), txtER_[axis]->text(), unit_[axis]->text()};
    const std::array<float, 4> scales = AxisSetup().CntlrScale;
    finishRow(IncrementalPosition::Kind, IncrementalPosition::Row(axes, maxAxis),
              [maxAxis, scales](const QString& row) { return IncrementalPosition::RowCode(row, maxAxis, scales); });
}
