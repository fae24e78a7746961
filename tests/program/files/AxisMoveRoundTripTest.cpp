// A program of axis moves saved and opened again gives the rows the list
// makes of its records and the same code.
#include "FilesFixture.h"

#include "support/AxisMoveSample.h"

TEST_F(FilesTest, AxisMovesOpenAgainWithTheirRowsAndCode)
{
    PrepareAxisMoveSample(kinds, *state);
    list.setRows(AxisMoveSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 4);
    const std::vector<ProgStatement> built = records();
    EXPECT_EQ(built[0].CmdText, "%\\SP 2000,2000\r\nAC 10000,10000\r\nHM\r\nBGXY;AMXY\r\n\\JG ,,-400\r\nFIZ\r\nBGZ\r\n");
    saveAndOpen(QStringLiteral("axes"));

    QStringList expected = AxisMoveSampleRows();
    // The list marks a single-axis move of by-speed moves on its last row.
    expected[11] += QStringLiteral("no trippoint.");
    EXPECT_EQ(list.rows(), expected);
    expectRecords(built, RowTexts::Ignored);
}
