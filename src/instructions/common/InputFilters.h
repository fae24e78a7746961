#pragma once
// The input rules that the value boxes of the instruction dialogs share. A
// box holds a number or the name of a controller variable written with a
// leading "@"; the rules run on every change of its text and give the text
// the box keeps. None of them lets a control character through, since CR, LF
// and character 17 would split the rows, code lines and file items that the
// text ends up in.
#include <QString>

namespace InputFilter {

// The text without its control characters (codes below 32).
QString WithoutControlCharacters(const QString& text);

// Free text that ends up inside a row (an equation, a condition, a message,
// a prompt), in capitals: no control character, no "~" and no backslash, which the
// list and the program file take for row marks.
QString FreeText(const QString& text);

// A text that names a variable ("@", leading blanks aside) cut after the
// name: a letter, then letters and digits. "@x;bg" gives "@x", "@;" gives "@";
// no other character of a typed or pasted name reaches the code.
QString CutToVariableName(const QString& text);

// A variable cut after its name; any other text cut before its first
// character above "@" (letters and the signs after them), so "12abc" gives
// "12".
QString CutBeforeLetters(const QString& text);

// A variable cut after its name; any other text cut before its first
// character that is not a digit, not a "." and not a "-" in the first place,
// so "1-2" gives "1".
QString CutToNumber(const QString& text);

// A last character that belongs to neither a number nor a name (below "0"
// and neither "." nor "-", or above "z") removed; a blank text stays. With
// `keepMinus` false a last "-" goes too.
QString DropStrayLastCharacter(const QString& text, bool keepMinus = true);

// One trailing blank removed.
QString DropTrailingBlank(const QString& text);

// A speed, acceleration, deceleration, radius or angle of a motion dialog:
// cut before letters, a stray last character and a trailing blank dropped,
// upper case ("@spd" gives "@SPD").
QString MotionValue(const QString& text);

// How the value boxes of the axis-move dialogs depart from MotionValue: the
// home dialog cuts a text to its number and empties one that begins with a
// blank; the motion-parameter dialog lets no last "-" stand.
struct ValueRule {
    bool numberOnly = false;
    bool leadingBlankEmpties = false;
    bool keepLastMinus = true;
};
QString MotionValueBy(const QString& text, ValueRule rule);
// The home dialog's boxes: "5a" gives "5", " 5" gives "".
QString HomeValue(const QString& text);
// The motion-parameter dialog's boxes: "-" gives "", "12x" gives "12".
QString ParameterValue(const QString& text);

// A number and nothing else: digits, one "-" in the first place and "."; the
// text is cut before any other character ("1.5a" gives "1.5", "@X" gives "").
QString NumberOnly(const QString& text);

// A displacement: as MotionValue, but the last character is kept.
QString Displacement(const QString& text);

// An arc value of the circular motion: a text that begins with a blank is
// emptied; otherwise cut to its number, a stray last character dropped,
// upper case.
QString ArcValue(const QString& text);

// The smoothness box takes digits only, and only a value from 0 to 255.
QString SmoothnessDigits(const QString& text);
bool SmoothnessInRange(const QString& text);

}  // namespace InputFilter
