// What the data-recording dialog reads: its rows back, the arrays the
// variable statements leave declared, and the "DM" commands of the source.
#include "instructions/config/RecordData.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

// Exercises the text functions of RecordData directly, with literal rows and source text and no
// window. Two functions decide which array names count as declared, one from the statement rows
// and one from the raw commands. The others write a row and take it apart again, in the current
// wording and in the older one. A number or rate that a row does not give comes back as an empty
// optional, which is why the checks compare with std::nullopt.
TEST(RecordDataWording, TheArrayBoxOffersEachDeclaredArrayByName)
{
    struct Case {
        const char* name;
        QStringList rows;
        QStringList arrays;
    };
    // In the last case B is declared after the row that deallocates all arrays and is still not
    // offered. A deallocation by name removes just that name: POS goes, while ERR and the later R
    // stay, in order of declaration.
    const QList<Case> cases = {
        {"one row, two arrays", {"#Variable and Array.", "~ Declare array(s) - POS[100],ERR[50].   "}, {"POS", "ERR"}},
        {"variables are no arrays",
         {"#Variable and Array.", "~ Declare variable(s) - A,B.   ", "~ Declare array(s) - X[10].   "},
         {"X"}},
        {"a deallocated name goes, wherever it stands",
         {"~ Declare array(s) - POS[100],ERR[50].   ", "~ Deallocate array(s)- POS.   ",
          "~ Declare array(s) - R[5].   "},
         {"ERR", "R"}},
        {"declared twice, offered once", {"~ Declare array(s) - A[5].   ", "~ Declare array(s) - A[5],B[2].   "},
         {"A", "B"}},
        {"a deallocation of all arrays leaves none",
         {"~ Declare array(s) - A[5].   ", "~ Deallocate all arrays.   ", "~ Declare array(s) - B[5].   "},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordData::DeclaredArrayNames(c.rows), c.arrays);
    }
}

TEST(RecordDataWording, OnlyADimensionOfThatExactArrayDeclaresIt)
{
    // The third line hides its DM behind a label and a semicolon and puts blanks before both
    // names, so a search at line starts would miss Q and R1.
    const QString source = QStringLiteral("VF 10.4\nDM POS[100],ERR[50]\n#A;DM  Q[3], R1[7]\nA=0\nEN\n");
    struct Case {
        const char* name;
        bool declared;
    };
    const QList<Case> cases = {
        {"POS", true}, {"ERR", true}, {"Q", true}, {"R1", true},
        {"PO", false}, {"POS[100]", false}, {"A", false}, {"pos", false}, {"R", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordData::SourceDimensions(source, QString::fromLatin1(c.name)), c.declared) << c.name;
    EXPECT_TRUE(RecordData::SourceDimensions(QStringLiteral("DM X[10]\r\nEN\r\n"), QStringLiteral("X")));
    // A DM inside a quoted message text is no command.
    EXPECT_FALSE(RecordData::SourceDimensions(QStringLiteral("MG \"DM X[10]\"\nEN\n"), QStringLiteral("X")));
}

TEST(RecordDataWording, RowsReadBackAsTheyWereWritten)
{
    const QString row =
        RecordData::DataRow({"3", "2nd Encoder  Position", "W", "POS", "128 ms"});
    EXPECT_EQ(row, "   ~3 store 2nd Encoder  Position of axis W to array POS and 128 ms samples between records.");
    const RecordData::ReadBack current = RecordData::ReadDataRow(row);
    EXPECT_EQ(current.number, "3");
    // The expected indices fit rates that double from 2 ms at index 0: 128 ms is index 6 and the 4
    // ms below is index 1.
    EXPECT_EQ(current.rateIndex, 6);
    EXPECT_EQ(current.type, "2nd Encoder  Position");
    EXPECT_EQ(current.axis, "W");
    EXPECT_EQ(current.array, "POS");

    // An older row packs several entries behind one rate; the first entry alone is read back, and
    // its "1." is not reported as a number.
    const RecordData::ReadBack older = RecordData::ReadOlderRow(
        "#Record Data (4 ms). {1. store Stop Code of axis Y to array ARR.}, {2. store Torque of axis Z to array B.}");
    EXPECT_EQ(older.number, std::nullopt);
    EXPECT_EQ(older.rateIndex, 1);
    EXPECT_EQ(older.type, "Stop Code");
    EXPECT_EQ(older.axis, "Y");
    EXPECT_EQ(older.array, "ARR");

    // No index exists for 3 ms, but the rest of the row is still read.
    const RecordData::ReadBack unreadable =
        RecordData::ReadDataRow("   ~1 store Speed of axis X to array A and 3 ms samples between records.");
    EXPECT_EQ(unreadable.rateIndex, std::nullopt);
    EXPECT_EQ(unreadable.type, "Speed");
}
