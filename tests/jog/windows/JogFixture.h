#pragma once
// The jog window against the simulator: four inch axes of 1000 counts per
// inch on servo motors, no program running, the window opened by the
// toolbar's Jog button and the bytes of its opening forgotten.
#include "support/window/WindowFixture.h"

#include <QString>

#include <string>

class QAbstractButton;
class QLineEdit;
class QScrollBar;
class frmJog;

// The queries of the lines the four threads run, which the window sends
// when it opens and when a jog mode is chosen.
inline const std::string ThreadChecks =
    "LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n";

class JogTest : public WindowTest {
protected:
    void SetUp() override;

    // Opens the window through the toolbar; returns it (nullptr when it did not open).
    frmJog* openJog();
    // Opens it and forgets the bytes its opening sent: the check of the four
    // threads.
    frmJog* openQuiet();
    // Clicks the control of that objectName as a person does.
    static void click(const QString& name);
    static QLineEdit* box(const QString& name);
    static QScrollBar* bar(const QString& name);
    static void type(const QString& boxName, const QString& text);
};
