/*
 * Prepares a program list for the updater tests: setting rows, rebuilding the model from them and
 * looking up the resulting records.
 */
#include "ConfigFixture.h"

#include "instructions/config/ConfigurationUpdaters.h"
#include "instructions/config/LimitsAndServoUpdaters.h"

// The model is built from the state, list and kinds, so the header must keep declaring it after
// them.
ConfigRebuildTest::ConfigRebuildTest()
    : state(std::make_unique<ProgramState>())
    , model(*state, list, kinds)
{
    ResetRunState();
    RegisterConfigurationUpdaters(kinds);
    RegisterLimitsAndServoUpdaters(kinds);
    setAxes(1, 1000, 1000);
}

void ConfigRebuildTest::setAxes(int axes, float setupScale, float cntlrScale)
{
    App().MaxAxisIndex = axes - 1;
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        AxisSetup().SetupScale[axis] = setupScale;
        AxisSetup().CntlrScale[axis] = cntlrScale;
    }
}

void ConfigRebuildTest::rebuild(const QStringList& rows)
{
    list.setRows(rows);
    model.seleEdit();
}

const ProgStatement& ConfigRebuildTest::recordAt(int row) const
{
    // Goes from row to statement number to record; at() throws for a row outside the list.
    return state->ProgStatements.at(std::size_t(state->LineToStatement.at(std::size_t(row))));
}
