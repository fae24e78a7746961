/*
 * Builds a row of controls per axis and moves values between them and the shared table behind
 * AxisSetup(). build must come first, since the other methods use the pointers it fills in. load
 * then shows an axis, and listedUnit yields the code that the page passes on to takeUnit. The mark
 * that takeName leaves in AxisUserUnitSet decides which code takeUnit stores. The chosen motor
 * type is read back from the border that markType draws, so the labels' frame shapes are data as
 * well as decoration.
 */
#include "setup/dialogs/AxisRows.h"

#include "core/platform/MessageBox.h"
#include "core/shell/ClickLabel.h"
#include "core/shell/ControlNames.h"
#include "setup/ScaleBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <initializer_list>

namespace {

// The row's label with the axis letter.
QLabel* rowLetter(QWidget* parent, const char* name, int axis)
{
    // The axis picks a character of the literal, so 2 gives "Z"; it must lie in 0 to 3.
    auto* label = new QLabel(QString(QChar("XYZW"[axis])), parent);
    label->setObjectName(IndexedName(name, axis));
    return label;
}

void setEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

}  // namespace

AxisRowFrames AxisRows::build(QWidget* parent, const AxisRowNames& names)
{
    AxisRowFrames frames;
    frames.scaling = new QGroupBox("Scaling", parent);
    auto* scalingRows = new QGridLayout(frames.scaling);
    frames.signal = new QGroupBox("Signal Type", parent);
    auto* signalRows = new QGridLayout(frames.signal);
    frames.units = new QGroupBox(" User Unit ", parent);
    auto* unitRows = new QGridLayout(frames.units);
    unitRows->addWidget(new QLabel("From List", frames.units), 0, 1);
    unitRows->addWidget(new QLabel("Define", frames.units), 0, 2);

    for (int axis = 0; axis < AxisRowCount; ++axis) {
        AxisRow& row = rows_[axis];
        // Each half of a row is a lambda so that the two can run in either order. Qt's default tab
        // order follows the order in which widgets are created, not their place in the grid.
        auto addScale = [&] {
            row.scaleLetter = rowLetter(frames.scaling, names.scaleLetter, axis);
            row.scale = new QLineEdit(frames.scaling);
            row.scale->setObjectName(IndexedName(names.scale, axis));
            row.scale->setFixedWidth(48);
            row.pulses = new QLabel("Pulses/Unit", frames.scaling);
            row.pulses->setObjectName(IndexedName(names.pulses, axis));
            scalingRows->addWidget(row.scaleLetter, axis, 0);
            scalingRows->addWidget(row.scale, axis, 1);
            scalingRows->addWidget(row.pulses, axis, 2);
        };
        auto addSignal = [&] {
            row.typeLetter = rowLetter(frames.signal, names.typeLetter, axis);
            row.motor = new QComboBox(frames.signal);
            row.motor->setObjectName(IndexedName("ComboMotor", axis));
            row.servo = new ClickLabel(IndexedName("lblServo", axis), "Analog", frames.signal);
            row.stepper = new ClickLabel(IndexedName("lblStepper", axis), "Step/Dir.", frames.signal);
            signalRows->addWidget(row.typeLetter, axis, 0);
            // With the list shown, it takes column 1 and the two labels take 2 and 3; without it
            // the labels move up to 1 and 2. The hidden list is still created, because load and
            // markType use it on both pages.
            int column = 1;
            if (names.motorListShown)
                signalRows->addWidget(row.motor, axis, column++);
            else
                row.motor->hide();
            signalRows->addWidget(row.servo, axis, column++);
            signalRows->addWidget(row.stepper, axis, column);
        };
        // The keyboard goes through a row in the order its frames stand.
        if (names.motorListShown) {
            addSignal();
            addScale();
        } else {
            addScale();
            addSignal();
        }

        row.unitLetter = rowLetter(frames.units, names.unitLetter, axis);
        row.unit = new QComboBox(frames.units);
        row.unit->setObjectName(IndexedName(names.unit, axis));
        row.name = new QLineEdit(frames.units);
        row.name->setObjectName(IndexedName(names.name, axis));
        row.name->setMaxLength(3);
        row.name->setFixedWidth(36);
        // Row 0 holds the "From List" and "Define" captions, so the axes start one row lower.
        unitRows->addWidget(row.unitLetter, axis + 1, 0);
        unitRows->addWidget(row.unit, axis + 1, 1);
        unitRows->addWidget(row.name, axis + 1, 2);
    }
    return frames;
}

void AxisRows::enable(int maxAxisIndex, bool typeLabels)
{
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        AxisRow& row = rows_[axis];
        // The limit is the highest index in use, not a number of axes: 1 means X and Y.
        const bool inUse = axis <= maxAxisIndex;
        // Code 4 is "count", the last entry that load puts in the unit list.
        const bool count = inUse && AxisSetup().AxisUnitCode[axis] == 4;
        if (typeLabels)
            setEnabled({row.typeLetter, row.servo, row.stepper, row.unitLetter, row.unit, row.name}, inUse);
        else
            setEnabled({row.typeLetter, row.unitLetter, row.unit, row.name}, inUse);
        setEnabled({row.scaleLetter, row.scale, row.pulses}, inUse && !count);
    }
}

bool AxisRows::load(int axis, int maxAxisIndex)
{
    AxisRow& row = rows_[axis];
    if (axis > maxAxisIndex) {
        row.servo->setEnabled(false);
        row.stepper->setEnabled(false);
        return false;
    }
    const AxisSetupTable& t = AxisSetup();
    row.scale->setText(ScaleNumberText(t.SetupScale[axis]));
    // addItems appends, so loading the same axis a second time would list every entry twice.
    row.motor->addItems({" Servo", " Stepper"});
    // This has to follow the filling: an empty list cannot hold a selection, and its first item
    // would become the current one.
    markType(axis, t.AxisMotorType[axis]);
    row.unit->addItems({"inch", "foot", "mm", "cm", "count"});
    row.name->setText(t.AxisUserUnit[axis]);
    return true;
}

std::optional<int> AxisRows::listedUnit(int axis)
{
    const int code = AxisSetup().AxisUnitCode[axis];
    // The codes are positions in the unit list, so 2 selects "mm". Another code, such as the -1 of
    // a user unit, clears the selection and returns nothing.
    const bool listed = code >= 0 && code <= 4;
    rows_[axis].unit->setCurrentIndex(listed ? code : -1);
    return listed ? std::optional<int>(code) : std::nullopt;
}

void AxisRows::markType(int axis, int motorType)
{
    const AxisRow& row = rows_[axis];
    row.servo->setFrameShape(motorType == 1 ? QFrame::Box : QFrame::NoFrame);
    row.stepper->setFrameShape(motorType == 2 ? QFrame::Box : QFrame::NoFrame);
    // Types count from 1 and list entries from 0, so type 2 selects entry 1, " Stepper".
    row.motor->setCurrentIndex(motorType == 1 || motorType == 2 ? motorType - 1 : -1);
}

int AxisRows::markedType(int axis) const
{
    const AxisRow& row = rows_[axis];
    if (row.servo->frameShape() == QFrame::Box)
        return 1;
    return row.stepper->frameShape() == QFrame::Box ? 2 : 0;
}

// Entry 4 on an axis without a user unit stores 4 and disables the scale row. The same entry on an
// axis whose AxisUserUnitSet is -1 stores -1, and the scale row stays enabled.
int16_t AxisRows::takeUnit(int axis, int index, bool pageReady)
{
    AxisRow& row = rows_[axis];
    AxisSetupTable& t = AxisSetup();
    if (pageReady)
        row.name->setEnabled(true);
    const int16_t code = t.AxisUserUnitSet[axis] == -1 ? int16_t(-1) : int16_t(index);
    t.AxisUnitCode[axis] = code;
    setEnabled({row.scaleLetter, row.scale, row.pulses}, code != 4);
    return code;
}

QString AxisRows::takeName(int axis)
{
    AxisRow& row = rows_[axis];
    const bool empty = row.name->text().isEmpty();
    row.unit->setEnabled(empty);
    AxisSetup().AxisUserUnitSet[axis] = empty ? 0 : -1;
    // Static, so the pattern is built once and not at each keystroke.
    static const QRegularExpression notLetter(QStringLiteral("[^A-Za-z]"));
    QString text = row.name->text();
    text.remove(notLetter);
    if (text != row.name->text()) {
        // Without the blocker, setText would emit textChanged and could start the page's handling
        // of this box again from within itself. "m2m" becomes "mm" in one pass.
        const QSignalBlocker quiet(row.name);
        row.name->setText(text);
    }
    row.name->setCursorPosition(int(text.size()));
    return text;
}

bool AxisRows::scalesAccepted(int maxAxisIndex) const
{
    // The texts of all rows are collected, and maxAxisIndex tells the check which of them count.
    PerAxis<QString> texts;
    for (int axis = 0; axis < AxisRowCount; ++axis)
        texts[axis] = rows_[axis].scale->text();
    const std::optional<int> refused = FirstRefusedScaleAxis(texts, maxAxisIndex);
    if (!refused)
        return true;
    MsgBox(ScaleRefusedMessage(*refused), MsgButtons::Ok, MsgIcon::Exclamation, "Setup Message");
    rows_[*refused].scale->setFocus();
    return false;
}
