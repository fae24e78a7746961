// The window hand-over by name: the two tables, Unload_Activ_form and MaxProgSiz.
#include "EditorFixture.h"

#include "core/state/AppState.h"
#include "program/editor/WindowHandover.h"

#include <QMdiSubWindow>

namespace {

class HandoverTest : public EditorTest {};

TEST(HandoverTables, NamesAreComparedExactly)
{
    struct Case {
        const char* name;
        bool maxProgSiz;
        bool unload;
    };
    // frmCommErr shows that the two tables differ, as it is in the unload table alone. The last
    // entry differs from frmJog by one capital letter and is found in neither.
    const Case cases[] = {
        {"frmJog", true, true},           {"frmProgFlowENIT", true, true}, {"frmWaitJS", true, true},
        {"frmCommErr", false, true},      {"frmProgFlowJPBasic", false, false}, {"frmSetup", false, false},
        {"frmProg", false, false},        {"", false, false},              {"frmjog", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InMaxProgSizTable(c.name), c.maxProgSiz) << c.name;
        EXPECT_EQ(InUnloadTable(c.name), c.unload) << c.name;
    }
}

TEST_F(HandoverTest, UnloadHidesTheNamedWindowAndAlwaysLeavesFrmProg)
{
    open();
    QWidget* chooser = registerFake("frmCommErr");
    chooser->show();
    // The window to hide is found through ActiveFormName, so the name is set before the mouse
    // press on the program window.
    App().ActiveFormName = "frmCommErr";
    window->Form_MouseDown();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(App().ActiveFormName, "frmProg");
    // An empty name is in neither table, so there is no window to hide, yet the name still has to
    // end as frmProg.
    App().ActiveFormName = "";
    window->Unload_Activ_form();
    EXPECT_EQ(App().ActiveFormName, "frmProg");
}

TEST_F(HandoverTest, MaxProgSizGivesTheToolWindowTheNormalStateAndMaximizesTheProgram)
{
    open();
    QWidget* jog = registerFake("frmJog");
    jog->showMaximized();
    App().ActiveFormName = "frmJog";
    window->MaxProgSiz();
    EXPECT_FALSE(jog->isMaximized());
    EXPECT_TRUE(window->parentWidget()->isMaximized());
    EXPECT_EQ(App().ActiveFormName, "frmProg");

    // frmCommErr is missing from the MaxProgSiz table, so the call leaves the active name alone
    // instead of setting it to frmProg.
    App().ActiveFormName = "frmCommErr";
    window->MaxProgSiz();
    EXPECT_EQ(App().ActiveFormName, "frmCommErr");
}

}  // namespace
