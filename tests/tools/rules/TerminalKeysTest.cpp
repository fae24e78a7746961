// The terminal's key table: what each key adds to the line buffer.
#include "tools/rules/TerminalKeys.h"

#include <gtest/gtest.h>

namespace {

// The line that one key press gives on an empty line ("<enter>" for Enter).
std::string lineAfter(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::optional<TerminalKey> key = TerminalKeyOf(qtKey, modifiers);
    if (!key)
        return "<none>";
    QString line;
    // True means that the key ends the line. The text is not looked at in that case.
    if (AddTerminalKey(line, *key))
        return "<enter>";
    // Latin-1 keeps each character up to 0xFF as one byte, so the table can state a result such as
    // "\xba" directly. UTF-8 would turn it into two bytes.
    return line.toLatin1().toStdString();
}

const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
// Both modifiers are held together, and this combination has results of its own: Ctrl with R gives
// a control character, but Ctrl+Alt with R gives the letter.
const Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
const Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

} // namespace

struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::string line;
};

class TerminalKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TerminalKeyTest, AddsItsCharacters)
{
    EXPECT_EQ(lineAfter(GetParam().qtKey, GetParam().modifiers), GetParam().line);
}

// Key codes arrive with Shift already applied: Shift and 5 come as Key_Percent. With Ctrl+Alt the
// symbol goes back to its digit, so Key_Exclam gives "1". A comma adds two characters, with or
// without Shift. Ctrl leaves T a plain capital, but turns R and V into 0x12 and 0x16, their places
// 18 and 22 in the alphabet. Some punctuation keys give a single character above 0x7F, such as
// "\xc0" for the backtick. Backspace on an empty line adds "\b" because there is no character to
// remove.
INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalKeyTest,
    ::testing::Values(
        KeyCase{"LetterIsACapital", Qt::Key_T, None, "T"},
        KeyCase{"ShiftedLetter", Qt::Key_T, Shift, "T"},
        KeyCase{"CtrlLetter", Qt::Key_T, Ctrl, "T"},
        KeyCase{"Digit", Qt::Key_5, None, "5"},
        KeyCase{"ShiftedDigit", Qt::Key_Percent, Shift, "%"},
        KeyCase{"ShiftedZero", Qt::Key_ParenRight, Shift, ")"},
        KeyCase{"SymbolWithoutShiftState", Qt::Key_Exclam, None, "!"},
        KeyCase{"DigitWithCtrlAlt", Qt::Key_Exclam, CtrlAlt, "1"},
        KeyCase{"Space", Qt::Key_Space, None, " "},
        KeyCase{"Semicolon", Qt::Key_Semicolon, None, ";"},
        KeyCase{"Colon", Qt::Key_Colon, Shift, ":"},
        KeyCase{"SemicolonWithCtrl", Qt::Key_Semicolon, Ctrl, "\xba"},
        KeyCase{"Equal", Qt::Key_Equal, None, "="},
        KeyCase{"Plus", Qt::Key_Plus, Shift, "+"},
        KeyCase{"Comma", Qt::Key_Comma, None, ", "},
        KeyCase{"ShiftedComma", Qt::Key_Less, Shift, ", "},
        KeyCase{"Minus", Qt::Key_Minus, None, "-"},
        KeyCase{"Underscore", Qt::Key_Underscore, Shift, "_"},
        KeyCase{"Period", Qt::Key_Period, None, "."},
        KeyCase{"ShiftedPeriod", Qt::Key_Greater, Shift, "."},
        KeyCase{"Slash", Qt::Key_Slash, None, "/"},
        KeyCase{"Question", Qt::Key_Question, Shift, "?"},
        KeyCase{"SlashWithCtrl", Qt::Key_Slash, Ctrl, "\xbf"},
        KeyCase{"BacktickHasNoRow", Qt::Key_QuoteLeft, None, "\xc0"},
        KeyCase{"BracketLeft", Qt::Key_BracketLeft, None, "["},
        KeyCase{"BraceLeft", Qt::Key_BraceLeft, Shift, "{"},
        KeyCase{"Backslash", Qt::Key_Backslash, None, "\xdc"},
        KeyCase{"Bar", Qt::Key_Bar, Shift, "|"},
        KeyCase{"BracketRight", Qt::Key_BracketRight, None, "]"},
        KeyCase{"BraceRight", Qt::Key_BraceRight, Shift, "}"},
        KeyCase{"Apostrophe", Qt::Key_Apostrophe, None, "\xde"},
        KeyCase{"DoubleQuote", Qt::Key_QuoteDbl, Shift, "\""},
        KeyCase{"CtrlR", Qt::Key_R, Ctrl, "\x12"},
        KeyCase{"CtrlV", Qt::Key_V, Ctrl, "\x16"},
        KeyCase{"CtrlAltRIsTheLetter", Qt::Key_R, CtrlAlt, "R"},
        KeyCase{"BackspaceOnEmptyLine", Qt::Key_Backspace, None, "\b"},
        KeyCase{"ShiftAlone", Qt::Key_Shift, Shift, ""},
        KeyCase{"CtrlAlone", Qt::Key_Control, Ctrl, ""},
        KeyCase{"Enter", Qt::Key_Return, None, "<enter>"},
        KeyCase{"PadEnter", Qt::Key_Enter, Pad, "<enter>"},
        KeyCase{"PadDigit", Qt::Key_7, Pad, "7"},
        KeyCase{"PadStar", Qt::Key_Asterisk, Pad, "*"},
        KeyCase{"PadPlus", Qt::Key_Plus, Pad, "+"},
        KeyCase{"PadMinus", Qt::Key_Minus, Pad, "-"},
        KeyCase{"PadPoint", Qt::Key_Period, Pad, "."},
        KeyCase{"PadSlash", Qt::Key_Slash, Pad, "/"},
        KeyCase{"ArrowAddsNothing", Qt::Key_Left, None, "<none>"},
        KeyCase{"FunctionKeyAddsNothing", Qt::Key_F1, None, "<none>"},
        KeyCase{"AltAddsNothing", Qt::Key_Alt, None, "<none>"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(TerminalLineTest, BackspaceRemovesTheLastCharacter)
{
    QString line = "TP";
    // The optional is dereferenced without a check, which relies on Backspace having an entry, as
    // the table above requires. The result is false because Backspace edits the line without
    // ending it.
    EXPECT_FALSE(AddTerminalKey(line, *TerminalKeyOf(Qt::Key_Backspace, Qt::NoModifier)));
    EXPECT_EQ(line, "T");
}

// Pairs a line as typed with the line that goes out in its place. Both are equal where no
// rewriting applies.
struct RewriteCase {
    const char* line;
    const char* sent;
};

class TerminalRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(TerminalRewriteTest, UnitTextQueriesGetTheLowerCaseLetter)
{
    EXPECT_EQ(RewriteTerminalLine(GetParam().line).toStdString(), GetParam().sent);
}

// A rewrite needs both USTRG with an axis letter and an opening "{S"; a line with just one of them
// stays as typed. The result is built in a fixed form, so "{S6}" becomes "{S}", and "USTRGW{S"
// gains the blank and the closing brace. With two queries in a line, just the one followed by
// "{S}" is kept: "MG USTRGY;MG USTRGX {S}" becomes "MG USTRGx {S}".
INSTANTIATE_TEST_SUITE_P(Lines, TerminalRewriteTest,
                         ::testing::Values(RewriteCase{"MG USTRGX {S}", "MG USTRGx {S}"},
                                           RewriteCase{"MG USTRGX {S6}", "MG USTRGx {S}"},
                                           RewriteCase{"MG USTRGW{S", "MG USTRGw {S}"},
                                           RewriteCase{"MG USTRGY;MG USTRGX {S}", "MG USTRGx {S}"},
                                           RewriteCase{"MG USTRGZ", "MG USTRGZ"},
                                           RewriteCase{"MG {S}", "MG {S}"},
                                           RewriteCase{"TP", "TP"}));
