#pragma once
// A program window opened by the frame's Program button on a fresh run state
// (offline unless a test says otherwise), with the message boxes answered by
// script, and the helpers the editor tests share.
#include "support/QtPrinting.h"
#include "program/editor/frmProg.h"
#include "support/ScriptedMessages.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Rows the editor tests put in their programs.
inline const QString Wait = QStringLiteral("#Wait 10 ms.");
inline const QString Params = QStringLiteral("#Motion Parameters.");
inline const QString ParamX = QStringLiteral("   ~ Parameters: X 1.");
inline const QString ParamY = QStringLiteral("   ~ Parameters: Y 2.");

class MDIForm1;
class QAction;

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the program window through toolbar button 5.
    frmProg* open();
    // The list rows, then a rebuild so that the table matches them.
    void setRows(const QStringList& rows);
    QStringList rows() const;
    // Selects the rows (the first one is the caret) as a click in the list does.
    void select(std::initializer_list<int> rowsToSelect);
    // Runs the menu command of that objectName.
    void trigger(const QString& actionName);
    QAction* action(const QString& actionName) const;
    // A window of a later folder, registered under its form name; opening it is recorded.
    QWidget* registerFake(const QString& formName);
    // A procedure of the program window registered by another folder; running it is recorded.
    void registerAction(const QString& name);
    // The statement table equals what a fresh rebuild of the same rows gives.
    void expectTableMatchesRows() const;

    ScriptedMessages messages;
    MDIForm1* frame = nullptr;
    frmProg* window = nullptr;
    QStringList opened;
    QStringList ran;
    int programEnds = 0;

private:
    std::vector<std::unique_ptr<QWidget>> fakes_;
    QStringList fakeNames_;
    QStringList actionNames_;
};

// Row texts the tests build programs from.
namespace Row {
inline const QString MainHeader = QStringLiteral("---------- Main Program ----------");
inline const QString MainEnd = QStringLiteral("#End of Main Program");
inline const QString ConfigHeader = QStringLiteral("---------- Configuration ----------");
inline const QString SubHeader = QStringLiteral("---------- Subroutine(s) ----------");
}  // namespace Row
