#pragma once
// A clean run for each test of the status display and the terminal: the
// main frame, the simulator as the main port (echo off, as after the connect
// sequence), a four-axis servo set-up of 1000 counts per unit, no names
// file or profile, message boxes answered by script.
#include "support/window/WindowFixture.h"

#include <QColor>

// The display's cell colours.
inline const QColor Cyan(0, 255, 255);
inline const QColor Grey(128, 128, 128);

class frmDisplay;

class ToolWindowTest : public WindowTest {
protected:
    void SetUp() override;

    // Opens the display the way the toolbar does; returns once its activation has run.
    frmDisplay* openDisplay();
    // Makes another child of the frame the active one, and then the window again.
    void activateOther();
    static void activate(QWidget* window);
    // Closes the window with its close box.
    static void closeWindow(QWidget* window);

private:
    QWidget* other_ = nullptr;
};
