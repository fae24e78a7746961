#include "ConfigFixture.h"

#include "instructions/config/AccelDecel.h"
#include "instructions/config/DefinePosition.h"
#include "instructions/config/DriveEnable.h"
#include "instructions/config/EncoderConfig.h"
#include "instructions/config/MotorType.h"
#include "instructions/config/PositionFormat.h"
#include "instructions/config/ResetController.h"
#include "instructions/config/VariableArray.h"
#include "instructions/config/WriteEeprom.h"

ConfigRebuildTest::ConfigRebuildTest()
    : state(std::make_unique<ProgramState>())
    , model(*state, list, kinds)
{
    ResetRunState();
    kinds.registerUpdater(UpdaterId::UpdateProgCfgROM, &UpdateProgCfgROM);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgPF, &UpdateProgCfgPF);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgADC, &UpdateProgCfgADC);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgMT, &UpdateProgCfgMT);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgDv, &UpdateProgCfgDv);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgDp, &UpdateProgCfgDp);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgENC, &UpdateProgCfgENC);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgVF, &UpdateProgCfgVF);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgReC, &UpdateProgCfgReC);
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
    return state->ProgStatements.at(std::size_t(state->LineToStatement.at(std::size_t(row))));
}
