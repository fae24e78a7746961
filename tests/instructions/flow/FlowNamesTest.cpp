// The name rules shared by the label, jump, subroutine and execute dialogs.
#include "instructions/flow/FlowNames.h"

#include <gtest/gtest.h>

using namespace Flow;

// Capitalising leaves the space in place; refusing it is the job of NameCharactersAllowed().
TEST(FlowNames, TypedNameIsCapitals)
{
    EXPECT_EQ(TypedName("home1"), "HOME1");
    EXPECT_EQ(TypedName("a b"), "A B");
}

TEST(FlowNames, WarningsWhileEditing)
{
    struct Case {
        QString name;
        QStringList expected;
    };
    const QString first = "First character must be a letter (A-Z/a-z) !!!";
    const QString tooLong = "Maximum 7 characters for label name !!!";
    // Seven characters pass and eight warn. The first character is checked separately, so a
    // nine-character name starting with a digit gives both messages, in this order. An empty name
    // gives none, so clearing the field stays quiet. The underscore draws the first-character
    // message alone, because the letters-and-digits message is not part of this check.
    const Case cases[] = {
        {"", {}},
        {"A", {}},
        {"ABCDEFG", {}},
        {"ABCDEFGH", {tooLong}},
        {"ABCDEFGHIJ", {tooLong}},
        {"1AB", {first}},
        {"_", {first}},
        {"1ABCDEFGH", {first, tooLong}},
        {QString::fromUtf8("\xc3\x84X"), {first}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameWarnings(c.name, LabelNameRule()), c.expected) << c.name.toStdString();
}

TEST(FlowNames, EachDialogWarnsUnderItsOwnTitle)
{
    struct Case {
        NameRule rule;
        QString title;
        QString tooLong;
        QString badCharacter;
    };
    // JumpNameRule() takes a flag that changes the wording of the character message from label to
    // subroutine, while title and length message stay the same.
    const Case cases[] = {
        {LabelNameRule(), "Label - Message", "Maximum 7 characters for label name !!!",
         "Label name may hold letters and digits only !!!"},
        {JumpNameRule(false), "Jump - Message", "Maximum 7 characters for label and subroutine names !!!",
         "Label name may hold letters and digits only !!!"},
        {JumpNameRule(true), "Jump - Message", "Maximum 7 characters for label and subroutine names !!!",
         "Subroutine name may hold letters and digits only !!!"},
        {SubroutineNameRule(), "Subroutine - Message", "Maximum 7 characters for subroutine name !!!",
         "Subroutine name may hold letters and digits only !!!"},
        {ProgramNameRule(), "Halt - Message", "Maximum 7 characters for program name !!!",
         "Program name may hold letters and digits only !!!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule.title, c.title);
        EXPECT_EQ(c.rule.tooLong, c.tooLong);
        EXPECT_EQ(c.rule.badCharacter, c.badCharacter);
        // Eight letters break the length limit and nothing else, so exactly one message must come
        // back, in the wording of the rule passed in.
        EXPECT_EQ(NameWarnings("ABCDEFGH", c.rule), QStringList{c.tooLong});
    }
}

// DONE cuts a long name at seven characters instead of refusing it.
TEST(FlowNames, DoneTakesSevenCharacters)
{
    EXPECT_EQ(DoneName("ABCDEFGHIJ"), "ABCDEFG");
    EXPECT_EQ(DoneName("ABC"), "ABC");
    EXPECT_EQ(DoneName(""), "");
}

TEST(FlowNames, OnlyLettersAndDigitsPass)
{
    struct Case {
        QString name;
        bool allowed;
    };
    // This check looks at characters, not at their position: "1ST" passes here although
    // NameWarnings() objects to a leading digit. The empty name passes too, so a caller that needs
    // a name has to test for that itself.
    const Case cases[] = {
        {"", true},         {"HOME", true},  {"1ST", true},   {"a9", true},   {"A B", false},
        {"A,B", false},     {"A;B", false},  {"A.B", false},  {"A]", false},  {"A[", false},
        {"A~", false},      {"A\\", false},  {"A_B", false},  {" A", false},
        {QString::fromUtf8("\xc3\x84"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameCharactersAllowed(c.name), c.allowed) << c.name.toStdString();
}
