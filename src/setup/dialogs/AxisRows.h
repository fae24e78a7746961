#pragma once
// The three frames of a configure page ("Scaling", "Signal Type", " User
// Unit ") and the controls of one axis in each. The online and the offline
// page build the same rows; they differ in the controls' names and in where
// the motor list stands, which AxisRowNames gives.
#include "setup/AxisSetup.h"

#include <array>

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

// The frames with a row for every axis, in the page `parent`.
AxisRowFrames BuildAxisRows(QWidget* parent, const AxisRowNames& names, std::array<AxisRow, AxisRowCount>& rows);
