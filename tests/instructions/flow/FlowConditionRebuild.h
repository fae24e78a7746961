/*
 * Gives each test a program model working on known shared settings. The member initialisers copy
 * the global App() and AxisSetup() objects, the constructor then registers two updaters and
 * overwrites those globals, and the destructor puts the copies back. A test calls rebuild() with
 * its rows and afterwards reads the records and the row-to-record mapping from state.
 */
#pragma once
// A program list rebuilt by the editor with the flow updaters registered, on
// a four-axis set-up whose CntlrScale values a test sets.
#include "core/state/AppState.h"
#include "instructions/flow/FlowConditionUpdaters.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "setup/AxisSetup.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <memory>

class FlowConditionRebuild : public ::testing::Test {
protected:
    FlowConditionRebuild() : state(std::make_unique<ProgramState>()), model(*state, list, kinds)
    {
        kinds.registerUpdater(UpdaterId::UpdateProgMath, &UpdateProgMath);
        kinds.registerUpdater(UpdaterId::UpdateProgFlowTpt, &UpdateProgFlowTpt);
        App().MaxAxisIndex = 3;
        const float scales[] = {1000, 500, 4000, 1000};
        for (int axis = 0; axis < 4; ++axis) {
            AxisSetup().CntlrScale[axis] = scales[axis];
            AxisSetup().AxisUnitCode[axis] = 0;
        }
    }
    ~FlowConditionRebuild() override
    {
        AxisSetup() = savedSetup;
        App() = savedApp;
    }

    // The rows inside the main program section, rebuilt.
    void rebuild(const QStringList& rows)
    {
        // The header takes row 0, so the first row passed in is row 1 for recordOfRow().
        list.setRows(QStringList{QString(Rows::MainHeader)} + rows + QStringList{QString(Rows::MainEnd)});
        model.seleEdit();
    }
    const ProgStatement& record(int i) const { return state->ProgStatements.at(std::size_t(i)); }
    qint16 recordOfRow(int row) const { return state->LineToStatement.at(std::size_t(row)); }

    // Member initialisers run before the constructor body, so both copies hold the settings from
    // before it changes them.
    AxisSetupTable savedSetup = AxisSetup();
    AppState savedApp = App();
    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ScriptedMessages messages;
    // Declared after state, list and kinds, which it is constructed from.
    ProgramModel model;
};
