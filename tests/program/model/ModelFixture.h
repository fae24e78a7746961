#pragma once
// A fresh program, list and registry for each test, with the message boxes
// answered by script.
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>
#include <memory>

// The section rows the model tests build their programs from.
inline const QString MH = QStringLiteral("---------- Main Program ----------");
inline const QString CH = QStringLiteral("---------- Configuration ----------");
inline const QString SH = QStringLiteral("---------- Subroutine(s) ----------");
inline const QString EOM = QStringLiteral("#End of Main Program");
inline const QString Wait1 = QStringLiteral("#Wait 1 ms.");
inline const QString Wait2 = QStringLiteral("#Wait 2 ms.");

class ModelTest : public ::testing::Test {
protected:
    ModelTest() : state(std::make_unique<ProgramState>()), model(*state, list, kinds) {}

    // The list rows as one list, for whole-list comparisons.
    QStringList rows() const { return list.rows(); }
    // Fills the cell StatementCount as a DONE does.
    void fill(qint16 kind, qint16 layer, const QString& text, const QString& code = QString(),
              qint16 numLines = 1)
    {
        ProgStatement& cell = state->ProgStatements.at(state->StatementCount);
        cell = ProgStatement{layer, kind, numLines, text, code};
    }

    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ScriptedMessages messages;
    ProgramModel model;
};
