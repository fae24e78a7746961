/*
 * Builds a program window for one test, drives it and takes it down again. SetUp registers the
 * core and the editor and shows the frame; open() then clicks the toolbar button and stores the
 * window pointer. The row, selection and command helpers use that pointer unchecked, so open() has
 * to come first. Fake windows and recorded actions are entered in registries under their names,
 * and TearDown uses the kept names to replace them with empty functions before the fixture goes
 * away.
 */
#include "EditorFixture.h"

#include "core/CoreRegistration.h"
#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/state/AppState.h"
#include "program/editor/ProgRegistration.h"
#include "program/model/KindRegistry.h"
#include "setup/AxisSetup.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

void EditorTest::SetUp()
{
    App().Offline = -1;
    AxisSetup().OffSetupFresh = -1;
    RegisterCore();
    RegisterProgramEditor();
    SetEndProgramHandler([this] { ++programEnds; });
    frame = MDIForm1::Get();
    frame->ShowFrame();
}

void EditorTest::TearDown()
{
    // Deleting the parent takes the program window with it, as a Qt parent owns its children. A
    // test that never opened the window has nothing to delete here.
    if (frmProg* loaded = frmProg::Loaded())
        delete loaded->parentWidget();
    for (const QString& name : fakeNames_)
        RegisterWindow(name, {});
    for (const QString& name : actionNames_)
        RegisterWindowAction("frmProg", name, {});
    // The fakes go after their registry entries, which hold raw pointers to them, and before the
    // frame, which would delete any fake that had become its child a second time.
    fakes_.clear();
    delete frmCommErr::Loaded();
    delete MDIForm1::Loaded();
    HelpQuit();
    SetEndProgramHandler({});
    QApplication::processEvents();
}

frmProg* EditorTest::open()
{
    frame->MyToolBarButtons(5)->click();
    window = frmProg::Loaded();
    return window;
}

void EditorTest::setRows(const QStringList& rows)
{
    window->list().setRows(rows);
    window->model().seleEdit();
    window->list().clearSelection();
}

QStringList EditorTest::rows() const
{
    return window->list().rows();
}

void EditorTest::select(std::initializer_list<int> rowsToSelect)
{
    ProgramList& list = window->list();
    list.clearSelection();
    for (int row : rowsToSelect)
        list.setSelected(row, true);
    // The list of rows must not be empty, since its first element is read here. For {1, 2, 3, 4}
    // four rows are selected and the caret is on row 1.
    list.setListIndex(*rowsToSelect.begin());
    Prog().NameBoxActive = 0;
}

QAction* EditorTest::action(const QString& actionName) const
{
    for (QAction* found : window->findChildren<QAction*>())
        if (found->objectName() == actionName)
            return found;
    return nullptr;
}

void EditorTest::trigger(const QString& actionName)
{
    QAction* found = action(actionName);
    // A failed assertion returns from trigger but not from the test that called it.
    ASSERT_NE(found, nullptr) << actionName.toStdString();
    found->trigger();
}

QWidget* EditorTest::registerFake(const QString& formName)
{
    auto fake = std::make_unique<QWidget>();
    fake->setObjectName(formName);
    QWidget* raw = fake.get();
    fakes_.push_back(std::move(fake));
    fakeNames_ << formName;
    RegisterWindow(formName, [this, raw, formName] {
        opened << formName;
        App().ActiveFormName = formName;
        raw->show();
        return raw;
    });
    return raw;
}

void EditorTest::registerAction(const QString& name)
{
    actionNames_ << name;
    RegisterWindowAction("frmProg", name, [this, name] { ran << name; });
}

void EditorTest::expectTableMatchesRows() const
{
    ProgramState fresh;
    ProgramList list;
    list.setRows(window->list().rows());
    ProgramModel model(fresh, list, Kinds());
    model.seleEdit();
    const ProgramState& s = Prog();
    // Stops at unequal counts, so the loop below compares just entries that both tables have.
    ASSERT_EQ(s.StatementCount, fresh.StatementCount);
    for (int i = 0; i < s.StatementCount; ++i) {
        const ProgStatement& a = s.ProgStatements[std::size_t(i)];
        const ProgStatement& b = fresh.ProgStatements[std::size_t(i)];
        EXPECT_EQ(a.StmtText, b.StmtText) << i;
        EXPECT_EQ(a.InstType, b.InstType) << i;
        EXPECT_EQ(a.NumLines, b.NumLines) << i;
        EXPECT_EQ(a.Layer, b.Layer) << i;
        EXPECT_EQ(a.CmdText, b.CmdText) << i;
    }
}
