// The input rules that the value boxes of the instruction dialogs share.
#include "instructions/common/InputFilters.h"

#include <gtest/gtest.h>

using namespace InputFilter;

namespace {

// Both texts must stay within ASCII: typed is read as Latin-1, while the result is compared as
// UTF-8.
struct Case {
    const char* typed;
    const char* kept;
};

// Takes the rule as a function pointer so that one table can run against several rules; the name
// then tells which of them failed.
void expectAll(QString (*rule)(const QString&), std::initializer_list<Case> cases, const char* name)
{
    for (const Case& c : cases)
        EXPECT_EQ(rule(QString::fromLatin1(c.typed)).toStdString(), c.kept) << name << ": \"" << c.typed << '"';
}

}  // namespace

TEST(InputFilters, MotionValues)
{
    // The literal is split after \x11 because the 1 behind it would be read as another hex digit.
    // The control character goes and the name continues, giving "@V1".
    expectAll(&MotionValue,
              {{"12abc", "12"},
               {"@spd", "@SPD"},
               {" @spd", " @SPD"},
               {"1.50", "1.50"},
               {"-5", "-5"},
               {"5 ", "5"},
               {"5,", "5"},
               {"@a+", "@A"},
               {"7\r\n", "7"},
               {"@v\x11" "1", "@V1"},
               {"", ""}},
              "MotionValue");
}

TEST(InputFilters, DisplacementsKeepTheirLastCharacter)
{
    // A last comma stays here, where MotionValue drops it.
    expectAll(&Displacement, {{"12abc", "12"}, {"@px", "@PX"}, {"3,", "3,"}, {"4 ", "4"}, {"9\r", "9"}},
              "Displacement");
}

TEST(InputFilters, ArcValues)
{
    // A minus counts only at the front, so "1-2" ends at "1". A leading blank leaves nothing,
    // unlike in MotionValue.
    expectAll(&ArcValue,
              {{"12a", "12"},
               {"1-2", "1"},
               {"-", "-"},
               {"-3.5", "-3.5"},
               {"@abc", "@ABC"},
               {" 5", ""},
               {"@r,", "@R"},
               {"2\n", "2"}},
              "ArcValue");
}

TEST(InputFilters, VariableNamesStopAtTheFirstCharacterThatCannotContinueThem)
{
    // A digit may continue a name but not begin it: "@a9b" stays whole, "@9a" is cut to "@".
    const std::initializer_list<Case> cases = {
        {"@x;bg", "@X"}, {"@;", "@"}, {"@", "@"}, {"@9a", "@"}, {"@a9b", "@A9B"}, {"@ab cd", "@AB"}};
    expectAll(&MotionValue, cases, "MotionValue");
    expectAll(&Displacement, cases, "Displacement");
    expectAll(&ArcValue, cases, "ArcValue");
    // The cut alone leaves the case as typed.
    EXPECT_EQ(CutToVariableName(" @v_1"), " @v");
}

TEST(InputFilters, PiecesOnTheirOwn)
{
    EXPECT_EQ(WithoutControlCharacters("a\rb\nc\x11" "d\te"), "abcde");
    EXPECT_EQ(FreeText("a~b\\c\r\x11" "d @in[1] & x"), "ABCD @IN[1] & X");
    EXPECT_EQ(CutBeforeLetters("1E5"), "1");
    // Only the kind of character is checked, so a second point passes.
    EXPECT_EQ(CutToNumber("2.5.1x"), "2.5.1");
    EXPECT_EQ(DropStrayLastCharacter("  "), "  ");
    EXPECT_EQ(DropStrayLastCharacter("5~"), "5");
    // One blank goes, not the whole run.
    EXPECT_EQ(DropTrailingBlank("5  "), "5 ");
}

TEST(InputFilters, Smoothness)
{
    EXPECT_EQ(SmoothnessDigits("1a2.5"), "125");
    EXPECT_TRUE(SmoothnessInRange("0"));
    EXPECT_TRUE(SmoothnessInRange("255"));
    // Both 0 and 255 are in range, and so is an empty box.
    EXPECT_TRUE(SmoothnessInRange(""));
    EXPECT_FALSE(SmoothnessInRange("256"));
}
