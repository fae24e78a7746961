#pragma once
// The jog window against the simulator: four inch axes of 1000 counts per
// inch on servo motors, no program running, the window opened by the
// toolbar's Jog button and the bytes of its opening forgotten.
#include "support/window/WindowFixture.h"

#include <QString>

class QAbstractButton;
class QLineEdit;
class QScrollBar;
class frmJog;

class JogTest : public WindowTest {
protected:
    void SetUp() override;

    // Opens the window through the toolbar; returns it (nullptr when it did not open).
    frmJog* openJog();
    // Opens it and forgets the bytes its opening sent.
    frmJog* openQuiet();
    // Clicks the control of that objectName as a person does.
    static void click(const QString& name);
    static QLineEdit* box(const QString& name);
    static QScrollBar* bar(const QString& name);
    static void type(const QString& boxName, const QString& text);
    // The bytes received once the line went quiet; forgets them.
    std::string sent();
};
