/*
 * Builds the command line from key presses in two steps. TerminalKeyOf turns a Qt key and its
 * modifiers into a key code and shift state, and AddTerminalKey applies that pair to the line.
 * Both steps rely on the same codes, so a key added to the tables also needs the right character
 * in keyCharacters. RewriteTerminalLine then works on the finished text, before it is sent.
 */
#include "tools/rules/TerminalKeys.h"

#include "core/text/Strings.h"

#include <array>

namespace {

constexpr int Enter = 13;
constexpr int LineFeed = 10;
constexpr int Backspace = 8;
constexpr int ShiftKey = 16;
constexpr int CtrlKey = 17;

struct KeyMap {
    int qtKey;
    int code;
    bool shifted;   // the symbol of the key with Shift
};

// Two symbols on one key share its code and differ only in the last value: ";" and ":" are both
// 186.
const std::array<KeyMap, 34> MainKeys = {{
    {Qt::Key_ParenRight, 48, true}, {Qt::Key_Exclam, 49, true},     {Qt::Key_At, 50, true},
    {Qt::Key_NumberSign, 51, true}, {Qt::Key_Dollar, 52, true},     {Qt::Key_Percent, 53, true},
    {Qt::Key_AsciiCircum, 54, true}, {Qt::Key_Ampersand, 55, true}, {Qt::Key_Asterisk, 56, true},
    {Qt::Key_ParenLeft, 57, true},  {Qt::Key_Semicolon, 186, false}, {Qt::Key_Colon, 186, true},
    {Qt::Key_Equal, 187, false},    {Qt::Key_Plus, 187, true},      {Qt::Key_Comma, 188, false},
    {Qt::Key_Less, 188, true},      {Qt::Key_Minus, 189, false},    {Qt::Key_Underscore, 189, true},
    {Qt::Key_Period, 190, false},   {Qt::Key_Greater, 190, true},   {Qt::Key_Slash, 191, false},
    {Qt::Key_Question, 191, true},  {Qt::Key_QuoteLeft, 192, false}, {Qt::Key_AsciiTilde, 192, true},
    {Qt::Key_BracketLeft, 219, false}, {Qt::Key_BraceLeft, 219, true}, {Qt::Key_Backslash, 220, false},
    {Qt::Key_Bar, 220, true},       {Qt::Key_BracketRight, 221, false}, {Qt::Key_BraceRight, 221, true},
    {Qt::Key_Apostrophe, 222, false}, {Qt::Key_QuoteDbl, 222, true}, {Qt::Key_Space, 32, false},
    {Qt::Key_Backspace, Backspace, false},
}};

// The number pad's keys as the main key of the same character.
const std::array<KeyMap, 6> PadKeys = {{
    {Qt::Key_Asterisk, 56, true}, {Qt::Key_Plus, 187, true}, {Qt::Key_Minus, 189, false},
    {Qt::Key_Period, 190, false}, {Qt::Key_Comma, 190, false}, {Qt::Key_Slash, 191, false},
}};

int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // Masking drops the keypad flag, which would otherwise turn a plain pad key into state 3.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier)
        return 0;
    if (held == Qt::ShiftModifier)
        return 1;
    if (held == Qt::ControlModifier)
        return 2;
    return 3;
}

template <std::size_t N>
std::optional<TerminalKey> lookUp(const std::array<KeyMap, N>& table, int qtKey, int shiftState)
{
    for (const KeyMap& entry : table)
        if (entry.qtKey == qtKey)
            return TerminalKey{entry.code, entry.shifted && shiftState == 0 ? 1 : shiftState};
    return std::nullopt;
}

// The character a key adds by the key table.
QString keyCharacters(int code, int shift)
{
    // The string is ordered by digit: code 50 with Shift takes index 2, "@". Without Shift the
    // code is itself the character.
    if (code >= 48 && code <= 57)
        return QString(QChar(shift == 1 ? ")!@#$%^&*("[code - 48] : code));
    switch (code) {
    case 186:
        return shift == 1 ? ":" : shift == 0 ? ";" : Basic::Chr(186);
    case 187:
        return shift == 1 ? "+" : "=";
    case 188:
        // A comma adds two characters, so it takes two Backspaces to remove.
        return ", ";
    case 189:
        return shift == 1 ? "_" : "-";
    case 190:
        return ".";
    case 191:
        return shift == 1 ? "?" : shift == 0 ? "/" : Basic::Chr(191);
    case 219:
        return shift == 1 ? "{" : "[";
    case 220:
        return shift == 1 ? "|" : Basic::Chr(220);
    case 221:
        return shift == 1 ? "}" : "]";
    case 222:
        return shift == 1 ? "\"" : Basic::Chr(222);
    default:
        // Letters arrive as 65 to 90 whatever the shift state, so they enter the line as capitals.
        return Basic::Chr(code);
    }
}

} // namespace

std::optional<TerminalKey> TerminalKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int shift = shiftStateOf(modifiers);
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return TerminalKey{Enter, shift};
    if (qtKey == Qt::Key_Shift)
        return TerminalKey{ShiftKey, shift};
    if (qtKey == Qt::Key_Control)
        return TerminalKey{CtrlKey, shift};
    // Pad keys must be handled before the main digits. They get state 0, so 5 with Shift held
    // stays "5" instead of becoming "%"; lookUp still raises "*" and "+" to state 1.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return TerminalKey{qtKey, 0};
        return lookUp(PadKeys, qtKey, 0);
    }
    // Qt numbers these keys by their ASCII values, which are also the key codes, so no table is
    // needed.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return TerminalKey{qtKey, shift};
    return lookUp(MainKeys, qtKey, shift);
}

bool AddTerminalKey(QString& line, const TerminalKey& key)
{
    // The line is left as it is, so the caller can still read it and has to empty it before the
    // next command.
    if (key.code == Enter || key.code == LineFeed)
        return true;
    if (key.code == Backspace && !line.isEmpty()) {
        line.chop(1);
        return false;
    }
    if (key.code == ShiftKey || key.code == CtrlKey)
        return false;
    // Without these two cases Ctrl+R and Ctrl+V would add plain "R" and "V", as Ctrl with any
    // other letter does.
    if (key.shiftState == 2 && key.code == 'R')
        line += QChar(18);
    else if (key.shiftState == 2 && key.code == 'V')
        line += QChar(22);
    else
        line += keyCharacters(key.code, key.shiftState);
    return false;
}

QString RewriteTerminalLine(const QString& line)
{
    for (const char axis : {'X', 'Y', 'Z', 'W'}) {
        const QString query = QString("MG USTRG") + QChar(axis);
        // The whole line is replaced, not just the match: "MG USTRGX {S6}" becomes "MG USTRGx
        // {S}", and any text around it is dropped.
        if (line.contains(query) && line.contains("{S"))
            return QString("MG USTRG") + QChar(axis).toLower() + " {S}";
    }
    return line;
}
