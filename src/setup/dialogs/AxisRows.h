#pragma once
// The three frames of a configure page ("Scaling", "Signal Type", " User
// Unit ") and the controls of one axis in each. The online and the offline
// page build the same rows; they differ in the controls' names and in where
// the motor list stands, which AxisRowNames gives.
#include "setup/AxisSetup.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class ClickLabel;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

struct AxisRowNames {
    const char* scaleLetter;
    const char* scale;
    const char* pulses;
    const char* typeLetter;
    const char* unitLetter;
    const char* unit;
    const char* name;
    // The offline page shows its motor list before the two type labels, and
    // its signal frame before the scaling; the online page keeps the list
    // hidden.
    bool motorListShown;
};

struct AxisRow {
    QLabel* scaleLetter = nullptr;
    QLineEdit* scale = nullptr;
    QLabel* pulses = nullptr;
    QLabel* typeLetter = nullptr;
    ClickLabel* servo = nullptr;
    ClickLabel* stepper = nullptr;
    QComboBox* motor = nullptr;
    QLabel* unitLetter = nullptr;
    QComboBox* unit = nullptr;
    QLineEdit* name = nullptr;
};

struct AxisRowFrames {
    QGroupBox* scaling = nullptr;
    QGroupBox* signal = nullptr;
    QGroupBox* units = nullptr;
};

// The rows of a configure page and the handling both pages give them; what a
// page sends to the controller or writes to its files stays with the page.
class AxisRows {
public:
    // The frames with a row for every axis, in the page `parent`.
    AxisRowFrames build(QWidget* parent, const AxisRowNames& names);

    AxisRow& operator[](int axis) { return rows_[axis]; }
    const AxisRow& operator[](int axis) const { return rows_[axis]; }

    // Enables the rows of the axes in use and disables the others, with
    // their "Analog" and "Step/Dir." labels when `typeLabels`; the scale of a
    // count axis stays disabled.
    void enable(int maxAxisIndex, bool typeLabels);

    // Shows an axis in use from the set-up table: its scale, the motor lists
    // with its type marked, the unit list and its unit name; true. An axis
    // not in use only gets its type labels disabled; false.
    bool load(int axis, int maxAxisIndex);
    // Selects the table's unit code in the list; the code when the list has
    // it, which the page then takes as a click of the list.
    std::optional<int> listedUnit(int axis);

    // A single border marks the label of the motor type; the hidden or shown
    // list selects its entry (none for a type other than 1 or 2).
    void markType(int axis, int motorType);
    // 1 when "Analog" is marked, 2 when "Step/Dir." is, else 0.
    int markedType(int axis) const;

    // The unit list's entry `index` taken: the axis' AxisUnitCode becomes it
    // (-1 while the axis has a user unit), the name box is enabled once the
    // page is ready, and the scale row only when the unit is not "count".
    // Returns the code.
    int16_t takeUnit(int axis, int index, bool pageReady);
    // The changed unit name box: any text locks the unit list and marks the
    // axis' user unit; everything but letters is removed and the caret goes
    // to the end. Returns the name.
    QString takeName(int axis);

    // True when every axis in use has a scale above 0; otherwise shows "Scale
    // of axis X must be a number greater than 0 !!!" and puts the focus there.
    bool scalesAccepted(int maxAxisIndex) const;

private:
    std::array<AxisRow, AxisRowCount> rows_;
};
