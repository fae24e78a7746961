// A configuration-only statement that stands in the main program: the rebuild
// and a reopen + DONE leave it where it stands, with exactly one main header
// and one end row, and no configuration header of their own making.
#include "ConfigDialogFixture.h"

namespace {

struct InMainCase {
    const char* formName;
    QStringList rows;
    int opened;
};

}  // namespace

TEST_F(ConfigDialogTest, AConfigurationRowInTheMainProgramKeepsOneOfEachSectionRow)
{
    const QString accel = QStringLiteral("#Set Axes X,Y, Acceleration (1,2), Deceleration (3,4).");
    const QString motor = QStringLiteral("#Configure motor type (1,-2).");
    const QList<InMainCase> cases = {
        {"frmProgCfgADC", {Row::MainHeader, accel, Row::MainEnd}, 1},
        {"frmProgCfgMT", {Row::MainHeader, motor, Row::MainEnd}, 1},
        {"frmProgCfgADC", {Row::MainHeader, motor, accel, Row::MainEnd}, 2},
        {"frmProgCfgMT", {Row::MainHeader, "#Begin all motion.", motor, "#Wait 10 ms.", accel, Row::MainEnd}, 2},
    };
    openProgram(2);
    for (const InMainCase& c : cases) {
        SCOPED_TRACE(c.rows.join(" | ").toStdString());
        setRows(c.rows);
        EXPECT_EQ(rows(), c.rows);
        window->model().seleEdit();
        EXPECT_EQ(rows(), c.rows);
        const QString code = recordAt(c.opened).CmdText;
        ASSERT_FALSE(code.isEmpty());

        reopenAndDone(c.opened, c.formName);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(recordAt(c.opened).CmdText, code);
        window->model().seleEdit();
        EXPECT_EQ(rows(), c.rows);
    }
}
