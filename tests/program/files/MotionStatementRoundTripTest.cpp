// A program of the motion statements without a listing and of the
// electronic CAM statements, saved and opened again, rebuilds to the same
// rows and code.
#include "FilesFixture.h"

#include "support/MotionStatementSample.h"

TEST_F(FilesTest, MotionStatementsOpenAgainWithTheirRowsAndCode)
{
    PrepareMotionStatementSample(kinds);
    list.setRows(MotionStatementSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 10);
    const std::vector<ProgStatement> built = records();
    const char* codes[] = {"%EA Z\r\nEM 0,800,600\r\nEP 160,60\r\nET[0]=0,0\r\nET[1]=100,300\r\nET[2]=200,0\r\n"
                           "ET[3]=100,800\r\nEB 1\r\n",
                           "%EG1500,-2000\r\n", "%EQ,500\r\n", "%EB0\r\n", "%GA DW\r\n\\GR ,1.25,,3\r\n",
                           "\\GR ,0,,0\r\n", "%IP 1500,,-2000\r\n", "%BG ZW\r\n", "%ST YS\r\n", "%AB 1\r\n"};
    const qint16 kinds[] = {203, 203, 203, 203, 204, 213, 212, 210, 209, 201};
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].CmdText, codes[i]) << i;
        EXPECT_EQ(built[i].InstType, kinds[i]) << i;
    }
    saveAndOpen(QStringLiteral("motion"));
    EXPECT_EQ(list.rows(), MotionStatementSampleRows());
    model.seleEdit();
    EXPECT_EQ(list.rows(), MotionStatementSampleRows());
    expectRecords(built);
}
