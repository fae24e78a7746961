#pragma once
// A program list with the configuration family's updaters registered, the
// scales and axis count of a test, and the run state restored afterwards.
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "setup/AxisSetup.h"
#include "support/QtPrinting.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <memory>

class ConfigRebuildTest : public ::testing::Test {
protected:
    ConfigRebuildTest();
    ~ConfigRebuildTest() override { ResetRunState(); }

    // `axes` axes with these SetupScale and CntlrScale values.
    static void setAxes(int axes, float setupScale, float cntlrScale);
    void rebuild(const QStringList& rows);
    const ProgStatement& recordAt(int row) const;

    ScriptedMessages messages;
    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ProgramModel model;
};

inline const QString ConfigHeader = QString(Rows::ConfigHeader);
inline const QString MainHeader = QString(Rows::MainHeader);
inline const QString MainEnd = QString(Rows::MainEnd);

// A configuration section holding `statement`, then an empty main program.
inline QStringList InConfiguration(const QStringList& statement)
{
    return QStringList{ConfigHeader} + statement + QStringList{QString(), MainHeader, MainEnd};
}

// A main program holding `statement`.
inline QStringList InMain(const QStringList& statement)
{
    return QStringList{MainHeader} + statement + QStringList{MainEnd};
}
