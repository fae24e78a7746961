/*
 * Checks the text functions, whose places count from 1 and whose searches answer 0 for not found.
 * Starts and lengths outside the text are ordinary input with a defined result, so the tables
 * cover both ends, negative numbers and empty texts. Functions that return text hand their results
 * to ExpectAll; the searches keep their arguments in tables of their own, so that a failure can
 * print them.
 */
#include "core/text/Strings.h"

#include <gtest/gtest.h>

using namespace Basic;

namespace {

// The result is computed while the table is being built, so every call in a table has run before
// the first comparison.
struct SliceCase {
    const char* what;
    QString result;
    QString expected;
};

void ExpectAll(const std::initializer_list<SliceCase>& cases)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row by its
    // label.
    for (const SliceCase& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(Strings, LeftAndRightAtAndPastBothEnds)
{
    // A count past the length gives the whole text, and a negative count gives the same as 0.
    ExpectAll({
        {"Left 0", Left("abcde", 0), ""},
        {"Left 1", Left("abcde", 1), "a"},
        {"Left 5", Left("abcde", 5), "abcde"},
        {"Left 9", Left("abcde", 9), "abcde"},
        {"Left -1", Left("abcde", -1), ""},
        {"Left of empty", Left("", 3), ""},
        {"Right 0", Right("abcde", 0), ""},
        {"Right 2", Right("abcde", 2), "de"},
        {"Right 5", Right("abcde", 5), "abcde"},
        {"Right 9", Right("abcde", 9), "abcde"},
        {"Right -3", Right("abcde", -3), ""},
    });
}

TEST(Strings, MidTakesOnlyWhatLiesInsideTheText)
{
    // With a length, the window is laid out first and then clipped to the text: 0,2 covers places
    // 0 and 1, of which only 1 exists, giving "a", and -1,2 ends before the text begins. Without a
    // length, a start below 1 gives the whole text. The huge cases would overflow a 32-bit sum of
    // start and length.
    ExpectAll({
        {"Mid 1", Mid("abcde", 1), "abcde"},
        {"Mid 3", Mid("abcde", 3), "cde"},
        {"Mid 5", Mid("abcde", 5), "e"},
        {"Mid 6 (just past the end)", Mid("abcde", 6), ""},
        {"Mid 60", Mid("abcde", 60), ""},
        {"Mid 0", Mid("abcde", 0), "abcde"},
        {"Mid -4", Mid("abcde", -4), "abcde"},
        {"Mid 2,3", Mid("abcde", 2, 3), "bcd"},
        {"Mid 4,10", Mid("abcde", 4, 10), "de"},
        {"Mid 5,1", Mid("abcde", 5, 1), "e"},
        {"Mid 6,1", Mid("abcde", 6, 1), ""},
        {"Mid 2,0", Mid("abcde", 2, 0), ""},
        {"Mid 2,-1", Mid("abcde", 2, -1), ""},
        {"Mid 0,2", Mid("abcde", 0, 2), "a"},
        {"Mid -1,2", Mid("abcde", -1, 2), ""},
        {"Mid 1,huge", Mid("abcde", 1, 2147483647), "abcde"},
        {"Mid huge,huge", Mid("abcde", 2147483647, 2147483647), ""},
        {"Mid of empty", Mid("", 1, 1), ""},
    });
}

TEST(Strings, InStrFindsFirstPlaceFromStartOrZero)
{
    struct Case {
        int start;
        QString text;
        QString find;
        int expected;
    };
    // The place found counts from the beginning of the text, not from the start: searching
    // "abcabc" for "bc" from 3 gives 5. A start below 1 acts as 1. An empty word is found at the
    // start itself, but only while that place is inside the text, so 3 gives 3 in "abc" and 4
    // gives 0.
    const Case cases[] = {
        {1, "SP ,4000", ",", 4},
        {1, "abcabc", "bc", 2},
        {3, "abcabc", "bc", 5},
        {5, "abcabc", "bc", 5},
        {6, "abcabc", "bc", 0},
        {7, "abcabc", "a", 0},
        {-2, "abcabc", "a", 1},
        {1, "abcabc", "x", 0},
        {1, "abc", "abcd", 0},
        {1, "ABC", "b", 0},
        {1, "abc", "", 1},
        {3, "abc", "", 3},
        {4, "abc", "", 0},
        {1, "", "", 0},
        {1, "", "a", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.expected)
            << c.start << " '" << c.text.toStdString() << "' '" << c.find.toStdString() << "'";
    // Without a start the search begins at the first character.
    EXPECT_EQ(InStr("a,b,c", ","), 2);
}

TEST(Strings, InStrRevFindsLastPlaceEndingAtOrBeforeStart)
{
    struct Case {
        QString text;
        QString find;
        int start;
        int expected;
    };
    // The match must end at or before the start: in "abcabc" the second "bc" fills places 5 and 6,
    // so start 5 gives 2 and start 6 gives 5. A start of -1 means the end of the text. A start
    // past the end, such as 9 in "abc", finds nothing rather than being cut back.
    const Case cases[] = {
        {"a,b,c", ",", -1, 4},
        {"a,b,c", ",", 3, 2},
        {"a,b,c", ",", 4, 4},
        {"a,b,c", ",", 1, 0},
        {"abcabc", "bc", -1, 5},
        {"abcabc", "bc", 5, 2},
        {"abcabc", "bc", 6, 5},
        {"abcabc", "x", -1, 0},
        {"abc", "abcd", -1, 0},
        {"abc", "a", 9, 0},
        {"abc", "a", 0, 0},
        {"abc", "", -1, 3},
        {"abc", "", 2, 2},
        {"", "a", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStrRev(c.text, c.find, c.start), c.expected)
            << "'" << c.text.toStdString() << "' '" << c.find.toStdString() << "' " << c.start;
}

TEST(Strings, LenCountsCharacters)
{
    EXPECT_EQ(Len(""), 0);
    // fromLatin1 makes one character of each byte; read as UTF-8, a lone 0xE9 would not be a valid
    // character.
    EXPECT_EQ(Len(QString::fromLatin1("\xE9t\xE9")), 3);
    EXPECT_EQ(Len("a\r\nb"), 4);
}

TEST(Strings, CaseChangesLettersOnlyAndKeepsTheLength)
{
    // Qt's own toUpper turns sharp s into "SS", one character into two, which would break the kept
    // length.
    ExpectAll({
        {"UCase ascii", UCase("unitx sp,4000"), "UNITX SP,4000"},
        {"LCase ascii", LCase("UNITX"), "unitx"},
        {"UCase latin-1", UCase(QString::fromLatin1("\xE9")), QString::fromLatin1("\xC9")},
        // y with diaeresis has its capital outside Latin-1, and sharp s has
        // no single capital: both stay so that every byte survives.
        {"UCase y diaeresis", UCase(QString::fromLatin1("\xFF")), QString::fromLatin1("\xFF")},
        {"UCase sharp s", UCase(QString::fromLatin1("\xDF")), QString::fromLatin1("\xDF")},
        {"UCase empty", UCase(""), ""},
    });
}

TEST(Strings, TrimRemovesBlanksOnly)
{
    // Only the space counts as a blank. A tab or line end stays, and blanks are taken from the
    // outer ends alone.
    ExpectAll({
        {"Trim", Trim("  SP 1000  "), "SP 1000"},
        {"LTrim", LTrim("  SP  "), "SP  "},
        {"RTrim", RTrim("  SP  "), "  SP"},
        {"Trim keeps line end", Trim(" 1000.0000\r\n"), "1000.0000\r\n"},
        {"Trim keeps tab", Trim("\tA "), "\tA"},
        {"Trim blanks only", Trim("    "), ""},
        {"Trim empty", Trim(""), ""},
    });
}

// The readers of a row take parts of it as views; a view holds the very part
// that the copy holds, at and past both ends.
TEST(Strings, ViewsOfMidAndTrimHoldWhatTheCopiesHold)
{
    const QString text = QStringLiteral("  ab cd  ");
    // The text has 9 characters, so start 9 is its last place and start 10 the one just past it.
    const struct {
        int start;
        int length;
    } spans[] = {{1, 9}, {3, 2}, {0, 3}, {-2, 4}, {9, 1}, {10, 1}, {4, 0}, {4, -1}, {1, 2147483647}};
    for (const auto& span : spans)
        EXPECT_EQ(Mid(QStringView(text), span.start, span.length).toString(), Mid(text, span.start, span.length))
            << span.start << "," << span.length;
    for (const QString& t : {text, QStringLiteral("    "), QString(), QStringLiteral("\tA "), QStringLiteral("x")})
        EXPECT_EQ(Trim(QStringView(t)).toString(), Trim(t)) << t.toStdString();
}

TEST(Strings, SpaceStringAndChr)
{
    // Codes outside 0 to 255 give an empty text, and so do negative counts.
    ExpectAll({
        {"Space 3", Space(3), "   "},
        {"Space 0", Space(0), ""},
        {"Space -2", Space(-2), ""},
        {"String 4 x", String(4, u'x'), "xxxx"},
        {"String -1", String(-1, u'x'), ""},
        {"Chr 26", Chr(26), QString(QChar(26))},
        {"Chr 255", Chr(255), QString::fromLatin1("\xFF")},
        {"Chr 256", Chr(256), ""},
        {"Chr -1", Chr(-1), ""},
    });
    EXPECT_EQ(Asc(":"), 58);
    // Only the first character counts, and its code is 233, not the negative number a signed char
    // would give.
    EXPECT_EQ(Asc(QString::fromLatin1("\xE9x")), 0xE9);
    EXPECT_EQ(Asc(""), 0);
}

TEST(Strings, ReplaceEveryOccurrenceLeftToRight)
{
    // The search goes on behind each replaced match and never looks into the new text: in "aaa"
    // the first two letters become "b" and the single "a" left over stays. An empty word to find
    // changes nothing.
    ExpectAll({
        {"Replace", Replace("a,b,c", ",", ";"), "a;b;c"},
        {"Replace longer", Replace("aaa", "aa", "b"), "ba"},
        {"Replace none", Replace("abc", "x", "y"), "abc"},
        {"Replace with nothing", Replace("a b c", " ", ""), "abc"},
        {"Replace empty find", Replace("abc", "", "x"), "abc"},
        {"Replace case counts", Replace("Abc", "a", "x"), "Abc"},
    });
}

} // namespace
