// View Code on a limit or servo statement shows the rebuilt record's code
// and refuses nothing, also for stored values DONE would refuse.
#include "LimitsAndServoFixture.h"

#include "core/state/AppState.h"

// Loads stored rows without passing through a dialog's DONE, asks for the code of row 1, and
// expects the code shown, the rows untouched and no dialog left loaded.
TEST_F(ConfigDialogTest, ViewCodeShowsTheRebuiltCodeOfStoredValues)
{
    // Values that DONE refuses are used on purpose: 250 is below the 500 minimum of four axes, and
    // 5000 exceeds the proportional gain limit of 1023.875.
    const struct {
        const char* formName;
        QString row;
        QString shown;
        bool configuration;
    } cases[] = {
        {"frmProgServoLR", "#Configure Sampling Period of Control Loop - 250 [mu]sec.", "TM 250", true},
        {"frmProgLmtIL", "#Set Voltage Limit For Integrator Output Axis X, Axis Y, Axis Z, Axis W: (9.9x,1,2,3).",
         "IL 9.9x,1,2,3", false},
        {"frmProgLmtPL",
         "#Set Software Position Limit Axis X (in) , Axis Y (in) , Axis Z (in) , Axis W (in) : (,1,2,3) (0,0,0,0).",
         "FL ,1000,2000,3000\nBL 0,0,0,0", false},
        {"frmProgServoPID", "#Set PID Gains, Axis - XYZW (5000,0,0,0) (0,0,0,0) (0,0,0,0).",
         "KP 5000,0,0,0\nKI 0,0,0,0\nKD 0,0,0,0", false},
    };
    openProgram(4);
    App().Offline = -1;
    // With a scale of 1000 the limits 1, 2 and 3 become 1000, 2000 and 3000 in the FL line, while
    // the empty first field stays empty.
    for (int axis = 0; axis < 4; ++axis)
        AxisSetup().SetupScale[std::size_t(axis)] = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formName);
        const QStringList stored = c.configuration
                                       ? QStringList{Row::ConfigHeader, c.row, QString(), Row::MainHeader, Row::MainEnd}
                                       : QStringList{Row::MainHeader, c.row, Row::MainEnd};
        setRows(stored);
        messages.clear();
        viewCode(1);
        settle();
        EXPECT_EQ(loaded(c.formName), nullptr);
        EXPECT_EQ(shownCode(), c.shown);
        EXPECT_EQ(rows(), stored);
        // The loop-rate warning on load is tolerated; a range message would fail here.
        for (const QString& text : messages.texts())
            EXPECT_TRUE(text.startsWith("Changing the sampling period")) << text.toStdString();
    }
}
