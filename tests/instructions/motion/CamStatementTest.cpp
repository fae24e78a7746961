// The wording of the electronic CAM statements: the definition's rows, the
// code the rebuild copies from them, the values read back and DONE's
// refusals; engage, disengage and exit.
#include "instructions/motion/CamDefinition.h"
#include "instructions/motion/CamSwitch.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using namespace CamDefinition;

namespace {

// Cells end with a tab and points are parted by "\r". The blank Y cell of the third point counts
// as 0 and gives ET[2]=200,0.
const QString Table = QStringLiteral("0\t0\t\r1\t1.5\t\r2\t\t\r1\t4\t");
const QString Detail = QStringLiteral("   ~ Master Axis Z, Slave axes XY, (EM 0,800,600 EP 160,60 ET[0]=0,0 "
                                      "ET[1]=100,300 ET[2]=200,0 ET[3]=100,800).");

// With master Z the first list scales the cycle for EM, 12 * 50 = 600. The second list scales it
// for EP, 12 * 40 / 3 points = 160, and the offset, 1.5 * 40 = 60. The slaves use the first list,
// so 1.5 on Y is 300.
Scales threeAxes()
{
    return {{100, 200, 50, 1}, {1, 1, 40, 1}, 2};
}

Definition sample()
{
    Definition d;
    d.master = "Z";
    d.slaves = "XY";
    d.cycle = "12";
    d.offset = "1.5";
    // The number counts the steps between table lines, so the table needs one line more: 3 points
    // go with ET[0] to ET[3].
    d.points = 3;
    d.changes = {"0", "4", "0", "0"};
    d.table = Table;
    d.tableSlaves = "XY";
    return d;
}

}  // namespace

TEST(CamDefinition, TwoSlavesGiveTheTitleAndTheDetailRowAndTheRebuildCopiesTheCode)
{
    const QStringList rows = Rows(sample(), threeAxes());
    EXPECT_EQ(rows, QStringList({"#Define Electronic CAM Motion.", Detail}));
    // Code copies the numbers as they stand in the rows, which is why it takes no scales, and adds
    // EB 1 at the end.
    EXPECT_EQ(Code(rows), "%EA Z\r\nEM 0,800,600\r\nEP 160,60\r\nET[0]=0,0\r\nET[1]=100,300\r\nET[2]=200,0\r\n"
                          "ET[3]=100,800\r\nEB 1\r\n");
    EXPECT_EQ(SlavesOf(rows.join("")), "XY");
    EXPECT_EQ(MasterOf(rows.join("")), "Z");

    // The same scales are divided out again, 600 / 50 = 12 and 60 / 40 = 1.5. A blank cell returns
    // as "0", so the table read back differs from the one put in.
    const Definition back = ReadRows(Detail, threeAxes());
    EXPECT_EQ(back.master, "Z");
    EXPECT_EQ(back.slaves, "XY");
    EXPECT_EQ(back.cycle, "12");
    EXPECT_EQ(back.offset, "1.5");
    EXPECT_EQ(back.points, 3);
    EXPECT_EQ(back.changes[0], "0");
    EXPECT_EQ(back.changes[1], "4");
    EXPECT_EQ(back.table, "0\t0\t\r1\t1.5\t\r2\t0\t\r1\t4\t");
    EXPECT_EQ(back.tableSlaves, "XY");
}

TEST(CamDefinition, OneSlaveGivesOneRow)
{
    Definition d;
    d.master = "X";
    d.slaves = "Y";
    d.cycle = "10";
    d.offset = "0";
    d.points = 1;
    d.changes = {"0", "5", "0", "0"};
    d.table = "0\t\r2.5\t";
    d.tableSlaves = "Y";
    // A single slave puts everything into the title row. Master X leaves its place in ET empty, so
    // 2.5 * 100 on Y appears as ",250".
    const QStringList rows = Rows(d, {{100, 100, 100, 100}, {100, 100, 100, 100}, 3});
    ASSERT_EQ(rows, QStringList({"#Define Electronic CAM: Master Axis X, Slave axis Y, (EM 1000,500 EP 1000,0 "
                                 "ET[0]=,0 ET[1]=,250)."}));
    EXPECT_EQ(Code(rows), "%EA X\r\nEM 1000,500\r\nEP 1000,0\r\nET[0]=,0\r\nET[1]=,250\r\nEB 1\r\n");
    EXPECT_EQ(Code({"#/" + rows.first().mid(1)}), "");
}

TEST(CamDefinition, TheIntervalIsCutDownWithoutBinaryNoise)
{
    // In binary floating point 1.005 * 1000 falls just under 1005, and a plain cut would give
    // 1004. A true fraction is still cut: 10 * 100 / 3 gives 333.
    const struct {
        const char* cycle;
        float scale;
        int points;
        const char* interval;
    } cases[] = {{"1.005", 1000, 1, "EP 1005,0"}, {"10", 100, 3, "EP 333,0"}, {"10", 100, 2, "EP 500,0"}};
    for (const auto& c : cases) {
        Definition d;
        d.master = "X";
        d.slaves = "Y";
        d.cycle = c.cycle;
        d.offset = "0";
        d.points = c.points;
        d.table = "0\t\r0\t\r0\t\r0\t";
        d.tableSlaves = "Y";
        const QString row = Rows(d, {{1, 1, 1, 1}, {c.scale, 1, 1, 1}, 1}).first();
        EXPECT_TRUE(row.contains(c.interval)) << row.toStdString();
    }
}

TEST(CamDefinition, DoneRefusesWhatItCannotWrite)
{
    // Each entry spoils one field of the valid sample. Four points would need five table lines,
    // and the last message counts points from 0, so point 2 is the third line.
    const struct {
        const char* name;
        std::function<void(Definition&)> change;
        const char* refusal;
    } cases[] = {
        {"no cycle", [](Definition& d) { d.cycle = "0"; }, "Please specify master cycle !!!"},
        {"a cycle that is no number", [](Definition& d) { d.cycle = "1.2.3"; }, "Please specify master cycle !!!"},
        {"no points", [](Definition& d) { d.points = 0; }, "No electronic CAM data !!!"},
        {"no slave", [](Definition& d) { d.slaves.clear(); }, "Please specify electronic CAM slave !!!"},
        {"an offset that is no number", [](Definition& d) { d.offset = "-"; },
         "Master position offset is not a number !!!"},
        {"a net change that is no number", [](Definition& d) { d.changes[1] = "1.2.3"; },
         "Net change of slave Y is not a number !!!"},
        {"a short table", [](Definition& d) { d.points = 4; }, "Reading electronic CAM row data error !!!"},
        {"a table of other slaves", [](Definition& d) { d.slaves = "Y"; },
         "Reading electronic CAM row data error !!!"},
        {"a cell that is no number", [](Definition& d) { d.table = "0\t0\t\r1\t1.5\t\r2\t-\t\r1\t4\t"; },
         "ECAM data of slave Y at point 2 is not a number !!!"},
    };
    // The unspoiled sample has to pass, or a refusal below could come from the sample and not from
    // the change.
    EXPECT_EQ(Refusal(sample()), std::nullopt);
    for (const auto& c : cases) {
        Definition d = sample();
        c.change(d);
        EXPECT_EQ(Refusal(d).value_or("none"), c.refusal) << c.name;
    }
}

TEST(CamSwitch, EngageDisengageAndExit)
{
    using namespace CamSwitch;
    // X gives 1.5 * 400 = 600 and W gives -2 * 250 = -500. The engage row has a space before the
    // bracket and the disengage row has none.
    const std::array<float, 4> scales{400, 1, 1, 250};
    Positions engage{"XW", "Y", {"1.5", "", "", "-2"}};
    Positions disengage{"XW", "Y", {"0.5", "", "", ""}};
    const QString engageRow = Row(Switch::Engage, engage, scales);
    const QString disengageRow = Row(Switch::Disengage, disengage, scales);
    EXPECT_EQ(engageRow, "#Electronic CAM - Engage Slave(s)XW (600,,,-500) to Master Y.");
    EXPECT_EQ(disengageRow, "#Electronic CAM - Disengage Slave(s)XW(200,,,) to Master Y.");
    EXPECT_EQ(Code(Switch::Engage, engageRow), "%EG600,,,-500\r\n");
    EXPECT_EQ(Code(Switch::Disengage, disengageRow), "%EQ200,,,\r\n");
    EXPECT_EQ(Code(Switch::Engage, "#/" + engageRow.mid(1)), "");

    const Positions back = ReadRow(engageRow, scales);
    EXPECT_EQ(back.slaves, "XW");
    EXPECT_EQ(back.master, "Y");
    EXPECT_EQ(back.typed, (std::array<QString, 4>{"1.5", "", "", "-2"}));
    // Scales of 0 must give "0" instead of a division by zero.
    EXPECT_EQ(ReadRow(engageRow, {0, 0, 0, 0}).typed[0], "0");
    // The list ends at the place of the last slave, so Z gets two commas where W above gets three.
    EXPECT_EQ(Row(Switch::Disengage, {"Z", "X", {}}, scales), "#Electronic CAM - Disengage Slave(s)Z(,,) to Master X.");

    EXPECT_EQ(ExitRow, "#Exit Electronic CAM Mode.");
    EXPECT_EQ(ExitCode(ExitRow), "%EB0\r\n");
    EXPECT_EQ(ExitCode("#/Exit Electronic CAM Mode."), "");
}
