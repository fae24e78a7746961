// A configuration statement placed into the middle of the list, by each
// dialog that places one: every statement row, the new one and those it
// moved down, maps to its own record before any rebuild.
#include "ConfigDialogFixture.h"

namespace {

struct Placing {
    int group;
    const char* entry;
    const char* formName;
    bool addsAnInput;  // the interrupt adds its input before DONE
};

}  // namespace

TEST_F(ConfigDialogTest, EveryRowMapsToItsRecordAfterAConfigurationStatementIsPlaced)
{
    const QList<Placing> placings = {
        {1, " Accel and Decel", "frmProgCfgADC", false},
        {1, " Motor", "frmProgCfgMT", false},
        {1, " Position Format", "frmProgCfgPF", false},
        {1, " Write to EEPROM", "frmProgCfgROM", false},
        {4, " Interrupt", "frmProgFlowII", true},
    };
    const QStringList program = {Row::ConfigHeader, "#Configure Position Format (10.4).", QString(),
                                 Row::MainHeader, "#Begin all motion.", "#Wait 10 ms.", Row::MainEnd};
    openProgram(2);
    for (const Placing& p : placings) {
        SCOPED_TRACE(p.formName);
        setRows(program);
        WindowTest::choosePalette(p.group, QString::fromLatin1(p.entry));
        QWidget* d = loaded(p.formName);
        ASSERT_NE(d, nullptr);
        if (p.addsAnInput) {
            choose(d, "inList", "  # 4");
            click(d, "btnAdd");
        }
        if (control<QAbstractButton>(d, "btnLoc(0)"))
            click(d, "btnLoc(0)");
        messages.answer(MsgResult::No);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(loaded(p.formName), nullptr);
        const QStringList placed = rows();
        ASSERT_EQ(placed.size(), program.size() + 1) << placed.join(" | ").toStdString();
        EXPECT_EQ(placed.mid(0, 2), program.mid(0, 2));
        EXPECT_EQ(placed.mid(3), program.mid(2));
        for (int row = 0; row < placed.size(); ++row) {
            if (placed.at(row).startsWith(u'#') && placed.at(row) != Row::MainEnd) {
                EXPECT_EQ(recordAt(row).StmtText, placed.at(row)) << row;
            }
        }
    }
}
