#include "setup/dialogs/AxisRows.h"

#include "core/shell/ClickLabel.h"
#include "core/shell/ControlNames.h"
#include "setup/dialogs/SetupWindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

AxisRowFrames BuildAxisRows(QWidget* parent, const AxisRowNames& names, std::array<AxisRow, AxisRowCount>& rows)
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
        AxisRow& row = rows[axis];
        auto addScale = [&] {
            row.scaleLetter = RowLetter(frames.scaling, names.scaleLetter, axis);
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
            row.typeLetter = RowLetter(frames.signal, names.typeLetter, axis);
            row.motor = new QComboBox(frames.signal);
            row.motor->setObjectName(IndexedName("ComboMotor", axis));
            row.servo = new ClickLabel(IndexedName("lblServo", axis), "Analog", frames.signal);
            row.stepper = new ClickLabel(IndexedName("lblStepper", axis), "Step/Dir.", frames.signal);
            signalRows->addWidget(row.typeLetter, axis, 0);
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

        row.unitLetter = RowLetter(frames.units, names.unitLetter, axis);
        row.unit = new QComboBox(frames.units);
        row.unit->setObjectName(IndexedName(names.unit, axis));
        row.name = new QLineEdit(frames.units);
        row.name->setObjectName(IndexedName(names.name, axis));
        row.name->setMaxLength(3);
        row.name->setFixedWidth(36);
        unitRows->addWidget(row.unitLetter, axis + 1, 0);
        unitRows->addWidget(row.unit, axis + 1, 1);
        unitRows->addWidget(row.name, axis + 1, 2);
    }
    return frames;
}
