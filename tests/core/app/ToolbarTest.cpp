/*
 * Drives the main frame's toolbar with synthetic pointer moves and clicks and checks captions,
 * enabled states and the windows or procedures reached. App().ActiveFormName links the steps:
 * buttons that open a window set it, while Save, Open and the help menu read it to choose their
 * target. Plain widgets and recording functions are registered by name in place of the windows
 * behind the buttons. Registrations live outside the fixture, so a test that adds one has to have
 * it undone afterwards.
 */
#include "AppFixture.h"

#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/help/Help.h"
#include "core/platform/Twips.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace {

class ToolbarTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        frame = MDIForm1::Get();
        // Widgets report themselves visible only when their parents are shown, so the frame has to
        // be on screen before any test looks at a button or caption.
        frame->ShowFrame();
    }

    void TearDown() override
    {
        for (const char* name : {"frmProg", "frmEditor", "frmSetup1", "frmDAQ1"})
            RegisterWindow(name, {});
        // The recorded functions capture this fixture, so they are replaced by empty ones while it
        // still exists.
        for (const auto& [form, action] : registeredActions)
            RegisterWindowAction(form, action, {});
        fakes.clear();
        HelpQuit();
        AppTest::TearDown();
    }

    QPushButton* button(int index) const { return frame->MyToolBarButtons(index); }
    QLabel* label(int index) const { return frame->MyLabel(index); }

    // A pointer move onto the widget, as the window system delivers it.
    static void moveOver(QWidget* widget)
    {
        // No mouse button is held, so Qt passes the move on only to widgets with mouse tracking
        // switched on. sendEvent delivers at once, which lets a test check the captions on its
        // next line.
        const QPointF at(2, 2);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // A stand-in for a window of a later folder, opened by the toolbar.
    QWidget* registerFake(const QString& formName)
    {
        // The fixture's list owns the widget. The raw pointer kept by the function and returned to
        // the test stays valid when the list grows, because only the owning pointers move.
        auto window = std::make_unique<QWidget>();
        window->setObjectName(formName);
        QWidget* raw = window.get();
        fakes.push_back(std::move(window));
        RegisterWindow(formName, [this, raw, formName] {
            opened << formName;
            raw->show();
            return raw;
        });
        return raw;
    }

    // Remembers the pair so TearDown can undo it. Running the action only appends "form.action" to
    // ran, which keeps both the names and their order.
    void registerAction(const QString& formName, const QString& action)
    {
        registeredActions.push_back({formName, action});
        RegisterWindowAction(formName, action, [this, formName, action] { ran << formName + "." + action; });
    }

    MDIForm1* frame = nullptr;
    std::vector<std::unique_ptr<QWidget>> fakes;
    std::vector<std::pair<QString, QString>> registeredActions;
    // Gets a name each time a registered opening function runs, so a window that was not opened
    // again shows up as a missing entry.
    QStringList opened;
    QStringList ran;
};

} // namespace

TEST_F(ToolbarTest, FrameAndButtonsAsBuilt)
{
    EXPECT_EQ(frame->windowTitle(), "Kestrane VXL Version 2.2");
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(frame->findChild<QAction*>("Mnuhelp"));
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(button(i)->isVisible()) << i;
        EXPECT_TRUE(label(i)->isHidden()) << i;
    }
    EXPECT_TRUE(button(12)->isHidden());
    // At 15 twips to the pixel, 120 twips is 8 pixels and 6240 twips is 416. Button 3 near the
    // left edge shows that index order is not screen order.
    EXPECT_EQ(button(3)->x(), TwipsToPixels(120));
    EXPECT_EQ(button(11)->x(), TwipsToPixels(6240));
}

TEST_F(ToolbarTest, HoverShowsTheButtonsTextAlone)
{
    moveOver(button(3));
    EXPECT_TRUE(label(3)->isVisible());
    EXPECT_EQ(label(3)->text(), "Exit");
    moveOver(button(7));
    EXPECT_TRUE(label(3)->isHidden());
    EXPECT_EQ(label(7)->text(), "Teach By Joy Stick");

    moveOver(button(11));
    EXPECT_TRUE(label(11)->isVisible());
    // Leaving for the bare strip hides the caption without another one taking its place.
    moveOver(frame->findChild<QWidget*>("MytoolBar"));
    EXPECT_TRUE(label(11)->isHidden());
}

TEST_F(ToolbarTest, SaveAndOpenHoverTextsFollowTheActiveWindow)
{
    // A null text means the button must be disabled and its caption hidden. Cases with texts come
    // first for each button, since a button disabled by an earlier case would not take the move
    // that shows its text. "frmprog" differs from "frmProg" only in case and must not match.
    struct Case { const char* active; const char* save; const char* open; };
    const Case cases[] = {
        {"frmSetup1", "Save CFG File", "Open CFG File"},
        {"frmEditor", "Save PRG File", "Open PRG File"},
        {"frmProg", "Save SRC File", "Open SRC File"},
        {"frmTeachByJoyStick", "Save DAT File", "Open DAT File"},
        {"frmDAQ1", "Save DAQ File", nullptr},
        {"", nullptr, nullptr},
        {"frmprog", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        App().ActiveFormName = c.active;
        for (const auto& [index, text] : {std::pair{2, c.save}, std::pair{10, c.open}}) {
            moveOver(button(index));
            if (text) {
                EXPECT_TRUE(button(index)->isEnabled());
                EXPECT_TRUE(label(index)->isVisible());
                EXPECT_EQ(label(index)->text(), text);
            } else {
                EXPECT_FALSE(button(index)->isEnabled());
                EXPECT_TRUE(label(index)->isHidden());
            }
        }
    }
}

// Button 0 is the Setup button. While it is enabled, a move over the strip leaves a disabled Save
// button alone, though a move onto another button such as 5 enables it again.
TEST_F(ToolbarTest, PointerMovesReEnableTheButtonsOnlyWhileSetupIsDisabled)
{
    QWidget* strip = frame->findChild<QWidget*>("MytoolBar");
    App().ActiveFormName = "";
    moveOver(button(2));
    ASSERT_FALSE(button(2)->isEnabled());
    moveOver(strip);
    EXPECT_FALSE(button(2)->isEnabled());
    // The disabled button takes no moves: they reach the strip beneath it.
    moveOver(button(2));
    EXPECT_FALSE(button(2)->isEnabled());
    moveOver(button(5));
    EXPECT_TRUE(button(2)->isEnabled());

    for (QWidget* target : {strip, frame->MdiArea()->viewport()}) {
        // Setup is disabled along with the rest here, which is the condition under which a move
        // over the strip or over the empty window area brings every button back.
        for (int i = 0; i < MDIForm1::ButtonCount; ++i)
            button(i)->setEnabled(false);
        moveOver(target);
        for (int i = 0; i < MDIForm1::ButtonCount; ++i)
            EXPECT_TRUE(button(i)->isEnabled()) << i;
    }
}

TEST_F(ToolbarTest, TerminalButtonNamesTheModuleEditorWhileOffline)
{
    App().Offline = 0;
    moveOver(button(9));
    EXPECT_EQ(label(9)->text(), "Terminal");
    App().Offline = -1;
    moveOver(button(9));
    EXPECT_EQ(label(9)->text(), "Module Editor");
    // Back online, so that ModifyMode alone has to account for the caption: either flag is enough
    // to name the module editor.
    App().Offline = 0;
    Prog().ModifyMode = -1;
    moveOver(button(9));
    EXPECT_EQ(label(9)->text(), "Module Editor");
}

TEST_F(ToolbarTest, SaveAndOpenOfAWindowWithoutTheseProceduresDoNothing)
{
    // No procedure is registered for this window, so both clicks must fall through without a
    // message and with the busy flag at 0.
    App().ActiveFormName = "frmSetup1";
    button(2)->click();
    button(10)->click();
    EXPECT_EQ(App().ToolbarBusy, 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ToolbarTest, ButtonsOpenTheirWindowsByName)
{
    registerFake("frmSetup1");
    registerFake("frmDAQ1");
    registerFake("frmTeachByJoyStick");
    button(0)->click();
    EXPECT_EQ(App().ActiveFormName, "frmSetup1");
    button(4)->click();
    EXPECT_EQ(App().ActiveFormName, "frmDAQ1");
    button(7)->click();
    EXPECT_EQ(App().ActiveFormName, "frmTeachByJoyStick");
    // Once the tool was started offline, the Setup button no longer opens its window: the list
    // below holds frmSetup1 once although the button was clicked twice.
    App().StartedOffline = 1;
    button(0)->click();
    EXPECT_EQ(opened, (QStringList{"frmSetup1", "frmDAQ1", "frmTeachByJoyStick"}));
    button(6)->click();
    EXPECT_EQ(App().ActiveFormName, "frmDisplay");
    EXPECT_TRUE(shownWindow("frmDisplay"));
}

TEST_F(ToolbarTest, ProgramButtonEnablesSaveOnlyWhileOnline)
{
    registerFake("frmProg");
    for (const auto& [offline, saveEnabled] : {std::pair{-1, false}, std::pair{0, true}}) {
        App().Offline = offline;
        // Disabled beforehand so the result shows what the click did: with Offline at -1 Save
        // stays disabled, with 0 it is enabled.
        button(2)->setEnabled(false);
        button(5)->click();
        EXPECT_EQ(button(2)->isEnabled(), saveEnabled) << offline;
        EXPECT_EQ(App().ActiveFormName, "frmProg");
    }
}

TEST_F(ToolbarTest, SaveAndOpenRunTheActiveWindowsProcedures)
{
    registerAction("frmSetup1", "btnSavFile_Click");
    registerAction("frmSetup1", "btnLoad_Click");
    registerAction("frmDAQ1", "DAQcontrol_Click(2)");
    registerAction("frmProg", "btnSave_Click");
    registerAction("frmProg", "btnOpen_Click");
    QWidget* prog = registerFake("frmProg");
    auto* list = new QWidget(prog);
    list->setObjectName("mylist");
    auto* scroll = new QWidget(prog);
    scroll->setObjectName("HScroll1");
    // A widget that was not shown yet already counts as hidden. Showing the window first brings up
    // both children, so the isHidden checks at the end prove that the clicks hid them.
    prog->show();

    App().ActiveFormName = "frmSetup1";
    button(2)->click();
    button(10)->click();
    App().ActiveFormName = "frmDAQ1";
    button(2)->click();
    // No open procedure is registered for this window, so six clicks leave only five entries in
    // ran.
    button(10)->click();
    App().ActiveFormName = "frmProg";
    button(2)->click();
    button(10)->click();

    EXPECT_EQ(ran, (QStringList{"frmSetup1.btnSavFile_Click", "frmSetup1.btnLoad_Click",
                                "frmDAQ1.DAQcontrol_Click(2)", "frmProg.btnSave_Click", "frmProg.btnOpen_Click"}));
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(scroll->isHidden());
}

TEST_F(ToolbarTest, TerminalButtonOpensTheEditorForLoadingCode)
{
    QWidget* editor = registerFake("frmEditor");
    auto* modName = new QWidget(editor);
    modName->setObjectName("ModName");
    // Starts disabled so that enabling it can be seen. With InsertMode at -1 while online it stays
    // disabled; the second click, offline with InsertMode at 0, enables it.
    modName->setEnabled(false);

    App().Offline = 0;
    Prog().InsertMode = -1;
    Prog().ImportKind = -1;
    button(9)->click();
    EXPECT_EQ(App().ActiveFormName, "frmEditor");
    EXPECT_EQ(editor->windowTitle(), "Load Code to program ");
    // 5460 twips high in the forms' measure, frame and menu bar (432 twips)
    // included; the platform may round the stand-in's height by a pixel.
    EXPECT_NEAR(editor->height(), TwipsToPixels(5460 - 432), 1);
    EXPECT_EQ(Prog().ImportKind, 0);
    EXPECT_FALSE(modName->isEnabled());

    App().Offline = -1;
    Prog().InsertMode = 0;
    button(9)->click();
    EXPECT_TRUE(modName->isEnabled());
    EXPECT_NEAR(editor->height(), TwipsToPixels(5460 - 432), 1);
}

TEST_F(ToolbarTest, ExitAsksAndNoKeepsTheToolRunning)
{
    messages.answer(MsgResult::No);
    button(3)->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Are you sure to exit Kestrane VXL ?");
    EXPECT_EQ(messages.shown()[0].title, "");
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(programEnds, 0);

    messages.answer(MsgResult::Yes);
    button(3)->click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(ToolbarTest, CloseRequestAsksUnlessAWindowIsHandingOver)
{
    messages.answer(MsgResult::No);
    frame->close();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(messages.texts(), QStringList{"Are you sure to exit Kestrane VXL ?"});

    // A nonzero handover flag marks a close made by the tool itself: the frame goes without a
    // second question, and this does not count as the end of the program.
    App().FormHandover = -1;
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(ToolbarTest, HelpMenuOpensHelpForTheActiveWindow)
{
    // The program window's topic is opened from the toolbar, which then forgets the name.
    App().ActiveFormName = "frmProg";
    frame->findChild<QAction*>("Mnuhelp")->trigger();
    EXPECT_TRUE(OpenHelpViewer());
    EXPECT_EQ(App().ActiveFormName, "");
}

TEST_F(ToolbarTest, OfflineHidesAndConnectShowsTheControllerButtons)
{
    frame->HideOfflineButtons();
    // Buttons 1, 4, 6, 7, 8 and 11 are the ones hidden offline. isHidden looks at the button's own
    // state, whatever its parents are doing.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(button(i)->isHidden(), i == 1 || i == 4 || i == 6 || i == 7 || i == 8 || i == 11) << i;
    frame->ShowOnlineButtons();
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(button(i)->isHidden()) << i;
}

TEST_F(ToolbarTest, ChildrenTornDownWithTheFrameFindNoFrame)
{
    auto* child = new QWidget;
    frame->ShowChild(child);
    bool asked = false;
    // Starts out non-null, so a null at the end can only come from the lookup made while the child
    // was being destroyed.
    MDIForm1* found = frame;
    QObject::connect(child, &QObject::destroyed, [&] {
        asked = true;
        found = MDIForm1::Loaded();
    });
    // The child is destroyed as part of this delete. Code running at that moment must be told
    // there is no frame, not be handed one that is half gone. The fixture's pointer dangles from
    // here on and is not used again.
    delete frame;
    EXPECT_TRUE(asked);
    EXPECT_EQ(found, nullptr);
}
