#pragma once
// The terminal's line buffer is built from the key codes of the key-down
// events and their shift state, as a PC keyboard reports them (65 to 90 the
// letters, 48 to 57 the digits, 186 to 222 the punctuation keys), not from
// the text the command box shows. No widgets.
#include <QString>
#include <Qt>

#include <optional>

struct TerminalKey {
    int code;         // the key code, e.g. 188 for the comma key
    int shiftState;   // 0 no modifier, 1 Shift alone, 2 Ctrl alone, 3 any other combination
};

// The key code and shift state of a Qt key event. A symbol that only a
// shifted key gives ("!", ":", "{", ...) counts as that key with Shift; the
// number pad's keys count as the main keys of the same character. Keys
// that give no character (arrows, function keys, Alt, Tab, ...) have none,
// except Enter, Backspace, Shift and Ctrl.
std::optional<TerminalKey> TerminalKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// Adds a key-down to the line: Backspace removes the last character (and,
// on an empty line, adds the character 8), Shift and Ctrl alone add nothing,
// Ctrl + R and Ctrl + V add the characters 18 and 22, every other key its
// character by the key table. Enter (13 or 10) is not handled here: true
// means the line is complete.
bool AddTerminalKey(QString& line, const TerminalKey& key);

// The line as it is sent: a line that holds "MG USTRGX" and "{S" becomes
// "MG USTRGx {S}" (the unit-text variables carry the axis letter in lower
// case, which the keys cannot produce); Y, Z and W alike, the first match
// winning. Any other line is sent as typed.
QString RewriteTerminalLine(const QString& line);
