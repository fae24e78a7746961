// The software position limits rebuilt from their rows: counts made as
// DONE makes them, piece by piece, keeping the row's commas.
#include "ConfigFixture.h"

#include "instructions/config/PositionLimit.h"

// Turns limits in user units into controller counts, first through a rebuild and then by direct
// calls. The rebuild cases set the scale, place the row in the main program and read the code from
// row 1. The direct calls cover the row text, the joined lists, the code and the rounding and
// range of a single count.
TEST_F(ConfigRebuildTest, PositionLimitRowsRebuildTheirCounts)
{
    struct LimitCase {
        const char* name;
        int axes;
        float scale;
        QString row;
        QString code;
    };
    // Counts are rounded with halves going to the even number: 0.0015 * 1000 = 1.5 and 0.0025 *
    // 1000 = 2.5 both give 2. A unit name may itself hold brackets and a colon, so the first of
    // these in a row need not open the values.
    const QList<LimitCase> cases = {
        {"one axis in mm", 1, 100, "#Set Software Position Limit Axis X (mm) : (50,) (0,).", "%FL 5000,\r\nBL 0,\r\n"},
        {"halves to even and noise taken out", 1, 1000,
         "#Set Software Position Limit Axis X (in) : (0.0015,0.0025) (-0.0015,0.0004).", "%FL 2,2\r\nBL -2,0\r\n"},
        {"an empty piece stays an empty field", 4, 1000,
         "#Set Software Position Limit Axis X (in) , Axis Y (in) , Axis Z (in) , Axis W (in) : (10,,30,40) "
         "(-1,-2,-3,-4).",
         "%FL 10000,,30000,40000\r\nBL -1000,-2000,-3000,-4000\r\n"},
        {"a unit name with brackets and a colon", 1, 10, "#Set Software Position Limit Axis X (a:(b)) : (1,) (2,).",
         "%FL 10,\r\nBL 20,\r\n"},
        {"a piece that is no number is copied", 2, 10,
         "#Set Software Position Limit Axis X (in) , Axis Y (in) : ( x ,3) (1,2) Configuration.", "%FL x,30\r\nBL 10,20\r\n"},
        {"commented out", 1, 10, "#/Set Software Position Limit Axis X (in) : (1,) (2,).", ""},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale must be set before the rebuild, which multiplies by it.
        setAxes(c.axes, c.scale, c.scale);
        rebuild({MainHeader, c.row, MainEnd});
        EXPECT_EQ(recordAt(1).InstType, 103);
        EXPECT_EQ(recordAt(1).CmdText, c.code);
    }
}

TEST(PositionLimitWording, RowsAndCountsAsDoneWritesThem)
{
    // The second argument of Join is the last axis index. A single axis still gets a comma, so
    // "50" becomes "50,", while two axes give "10,20".
    EXPECT_EQ(PositionLimit::Row({"mm"}, PositionLimit::Join({"50"}, 0), PositionLimit::Join({"0"}, 0), 0, false),
              "#Set Software Position Limit Axis X (mm) : (50,) (0,).");
    EXPECT_EQ(PositionLimit::Row({"in", "in"}, PositionLimit::Join({"10", "20"}, 1),
                                 PositionLimit::Join({"-10", "-20"}, 1), 1, true),
              "#Set Software Position Limit Axis X (in) , Axis Y (in) : (10,20) (-10,-20) Configuration.");
    EXPECT_EQ(PositionLimit::Code("5000,", "0,"), "%FL 5000,\r\nBL 0,\r\n");
    // An empty text, a lone minus and a count beyond 32 bits all give no count: 3000000 * 1000 is
    // above 2147483647. The lowest 32-bit value is still accepted.
    const struct {
        QString text;
        double scale;
        std::optional<qint64> count;
    } counts[] = {
        {"0.0015", 1000, 2}, {"0.0025", 1000, 2}, {"-0.0015", 1000, -2}, {"0.0004", 1000, 0},
        {"", 1000, std::nullopt}, {"-", 1000, std::nullopt}, {"3000000", 1000, std::nullopt},
        {"-2147483.648", 1000, -2147483648LL},
    };
    for (const auto& c : counts)
        EXPECT_EQ(PositionLimit::Count(c.text, c.scale), c.count) << c.text.toStdString();
}
