// The live check of a typed line: the lookup key, the entry found, the message.
#include "catalogue/CodeLookup.h"
#include "catalogue/CommandCatalogue.h"

#include <gtest/gtest.h>

// Checks the two functions behind a typed source line. One notes where '#', ':' and '=' stand,
// counted from 1 with 0 for absent; the other cuts a two-character key, looks it up in the shared
// catalogue and decides whether a message is due. Both take plain text, so no window is needed.
TEST(CodeLookup, NotesThe1BasedPositionsOfEqualHashAndColon)
{
    const CodeBoxNotes notes = NoteCodeBox(QStringLiteral("#A:X=1"));
    EXPECT_EQ(notes.HashPos, 1);
    EXPECT_EQ(notes.ColonPos, 3);
    EXPECT_EQ(notes.EqualSignPos, 5);
    const CodeBoxNotes none = NoteCodeBox(QStringLiteral("SP 1000"));
    // Positions are 0 or positive, so one sum of 0 shows that none of the three was found.
    EXPECT_EQ(none.EqualSignPos + none.HashPos + none.ColonPos, 0);
}

TEST(CodeLookup, ChecksTheFirstTwoCharactersOfEveryLine)
{
    // "TIME" gives 112, the entry TI, because only two characters are looked up. An unknown key
    // stays silent with '=' in the line, a leading '#' or ':', or a display run; "A#B" has its '#'
    // second and is reported.
    const struct {
        const char* text;
        bool insideDisplayRun;
        const char* key;
        int index;
        bool message;
    } cases[] = {
        {"CE", false, "CE", 20, false},
        {"JG 500", false, "JG", 63, false},
        {"TIME", false, "TI", 112, false},
        {"GF", false, "GF", -1, true},
        {"ZZ", false, "ZZ", -1, true},
        {"X1", false, "X1", -1, true},
        {"X1=5", false, "X1", -1, false},
        {"V=_TPX", false, "V=", -1, false},
        {"#LOOP", false, "#L", -1, false},
        {":TP", false, ":T", -1, false},
        {"A#B", false, "A#", -1, true},
        {"ce", false, "ce", -1, true},
        {"_L", true, "_L", -1, false},
        {"GF", true, "GF", -1, false},
        {"C", false, "", -1, false},
        {"", false, "", -1, false},
    };
    for (const auto& c : cases) {
        const LiveCheck check =
            CheckCodeLine(CommandCatalogue::Instance(), QString::fromLatin1(c.text), c.insideDisplayRun);
        EXPECT_EQ(check.lookupKey, QString::fromLatin1(c.key)) << c.text;
        EXPECT_EQ(check.verdict.index, c.index) << c.text;
        EXPECT_EQ(check.verdict.message, c.message) << c.text;
    }
}
