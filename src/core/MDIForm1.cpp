/*
 * Builds the main frame, a toolbar strip above an area for child windows, and turns clicks,
 * pointer moves and the close box into actions. A click either opens a window by its registered
 * name or, for Save and Open, looks up the active form name in a table and runs that window's own
 * action. Pointer moves arrive through the event filter, which shows the hover labels and disables
 * Save or Open when the same table has nothing for them. The active form name in the shared
 * application state ties these together, so openNamed records it for each window it opens. State
 * flags count as set when they are -1.
 */
#include "core/MDIForm1.h"

#include "core/ExitQuestion.h"
#include "core/shell/WindowRegistry.h"
#include "core/help/ActiveFormHelp.h"
#include "core/shell/ChildWindowSize.h"
#include "core/platform/Twips.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

struct ButtonPlace {
    int buttonLeft;
    int labelLeft;
    int labelWidth;
    const char* hoverText;   // "" for the labels that get their text when shown
    // SP_CustomBase means no picture: buildToolbar then leaves the button without an icon.
    QStyle::StandardPixmap picture;
};

// By button index; lefts and widths in twips.
const ButtonPlace Places[MDIForm1::ButtonCount] = {
    {1680, 1680, 492, "Setup", QStyle::SP_FileDialogDetailedView},
    {5040, 5160, 372, "Tune", QStyle::SP_MediaVolume},
    {600, 600, 1092, "", QStyle::SP_DialogSaveButton},
    {120, 120, 372, "Exit", QStyle::SP_DialogCloseButton},
    {4440, 4440, 492, "Scope", QStyle::SP_MediaPlay},
    {2640, 2640, 612, "Program", QStyle::SP_FileIcon},
    {3840, 3840, 612, "Display", QStyle::SP_DesktopIcon},
    {3240, 3240, 1452, "Teach By Joy Stick", QStyle::SP_ArrowUp},
    {5640, 5640, 372, "Jog", QStyle::SP_ArrowRight},
    {2160, 2160, 1092, "Terminal", QStyle::SP_ComputerIcon},
    {1080, 1080, 1092, "", QStyle::SP_DialogOpenButton},
    {6240, 6240, 372, "Help", QStyle::SP_DialogHelpButton},
    {6720, 6720, 372, "", QStyle::SP_CustomBase},
};

// Twips, like the table. A label starts at 360, so it covers the lowest 12 twips of its 372 high
// button, and ends at 360 + 252 = 612, the height of the strip.
constexpr int ButtonWidth = 492;
constexpr int ButtonHeight = 372;
constexpr int LabelTop = 360;
constexpr int LabelHeight = 252;
constexpr int StripHeight = 612;

constexpr int SaveButton = 2;
constexpr int OpenButton = 10;

// What the toolbar's Save and Open run for the active window, and their hover texts.
struct SaveOpenEntry {
    const char* formName;
    const char* saveAction;
    const char* saveText;
    const char* openAction;   // nullptr: Open has nothing for this window
    const char* openText;
};

// The action names in the frmProg row are not run as they stand: dispatchSaveOpen sends that
// window to ToolBarButtonSave and ToolBarButtonOpen. The row still supplies its hover texts.
const SaveOpenEntry SaveOpenTable[] = {
    {"frmSetup1", "btnSavFile_Click", "Save CFG File", "btnLoad_Click", "Open CFG File"},
    {"frmEditor", "fileSaveAs_Click", "Save PRG File", "fileopen_Click", "Open PRG File"},
    {"frmProg", "ToolBarButtonSave", "Save SRC File", "ToolBarButtonOpen", "Open SRC File"},
    {"frmTeachByJoyStick", "btnSave_Click", "Save DAT File", "btnLoad_Click", "Open DAT File"},
    {"frmDAQ1", "DAQcontrol_Click(2)", "Save DAQ File", nullptr, nullptr},
};

// Gives nullptr when the active window has no row; a click then does nothing and a hover disables
// the button. The result points into the static table, so it stays valid.
const SaveOpenEntry* saveOpenEntryFor(const QString& activeFormName)
{
    for (const SaveOpenEntry& entry : SaveOpenTable)
        if (activeFormName == entry.formName)
            return &entry;
    return nullptr;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// Opens a window of a later folder by name, after recording it as the active window.
void openNamed(const QString& formName)
{
    // Tested before the name is recorded, so that a click for an unregistered window leaves Save
    // and Open working for the window that was active.
    if (!IsWindowRegistered(formName))
        return;
    App().ActiveFormName = formName;
    OpenWindow(formName);
}

// Holds back the pointer and the keyboard from every window of the tool but
// its message boxes and input boxes, which must still be answered, and the
// way out of the wait that blocks, when it has one.
class InputBlock : public QObject {
public:
    InputBlock(QObject* parent, QWidget* wayOut)
        : QObject(parent)
        , wayOut_(wayOut)
    {
    }

protected:
    // Returning true swallows the event before its target sees it. Only the input types listed are
    // judged, so painting, timers and the like go on during a block.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            break;
        default:
            return false;
        }
        // Input can reach a native window object first and the widget in it afterwards. The first
        // is let through, because the filter sees the event again at the widget.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        // The guarded pointer turns null when the widget is destroyed, and the exception then
        // lapses without a dangling pointer.
        if (wayOut_ && (widget == wayOut_ || wayOut_->isAncestorOf(widget)))
            return false;
        // Judged by the top-level window, so that the buttons and edit fields inside a message or
        // input box work too.
        QWidget* window = widget->window();
        return !qobject_cast<QMessageBox*>(window) && !qobject_cast<QInputDialog*>(window);
    }

private:
    QPointer<QWidget> wayOut_;
};

} // namespace

void MDIForm1::InstallFrameProvider()
{
    // With load false the caller gets only a frame that already exists; merely asking for it must
    // not build one.
    SetFrameProvider([](bool load) -> Frame* { return load ? Get() : Loaded(); });
}

MDIForm1::~MDIForm1()
{
    // The children go only after this, in the window's own tear-down, and
    // their events still ask for the frame; by then it is no frame any more.
    Unloaded();
}

MDIForm1::MDIForm1()
{
    setObjectName("MDIForm1");
    setWindowTitle("Kestrane VXL Version 2.2");

    QAction* help = menuBar()->addAction("&Help");
    help->setObjectName("Mnuhelp");
    connect(help, &QAction::triggered, this, [this] { MyToolBarButtons_Click(11); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MytoolBar_ = new QWidget(central);
    MytoolBar_->setObjectName("MytoolBar");
    MytoolBar_->setFixedHeight(TwipsToPixels(StripHeight));
    MytoolBar_->setAutoFillBackground(true);
    QPalette strip = MytoolBar_->palette();
    strip.setColor(QPalette::Window, QColor(255, 255, 255));
    MytoolBar_->setPalette(strip);
    // Without tracking Qt reports moves only while a mouse button is held, and the hover labels
    // would not follow the pointer.
    MytoolBar_->setMouseTracking(true);
    MytoolBar_->installEventFilter(this);
    layout->addWidget(MytoolBar_);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName("MdiArea");
    mdiArea_->setBackground(QColor(0, 128, 128));
    // Only the program window is ever maximised (the hand-over does it); a
    // child of fixed size that becomes active beside it keeps its own size.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    mdiArea_->viewport()->setMouseTracking(true);
    // The filter sits on the viewport because a scroll area receives its mouse events there, not
    // on the area itself.
    mdiArea_->viewport()->installEventFilter(this);
    layout->addWidget(mdiArea_);
    setCentralWidget(central);

    buildToolbar();
}

// Makes one button and one label for each row of Places. The row number serves as array position,
// object name and click argument alike, so the rows cannot be reordered without changing what the
// buttons do.
void MDIForm1::buildToolbar()
{
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonPlace& place = Places[i];
        auto* button = new QPushButton(MytoolBar_);
        button->setObjectName(QString("MyToolBarButtons(%1)").arg(i));
        button->setGeometry(twipsRect(place.buttonLeft, 0, ButtonWidth, ButtonHeight));
        if (place.picture != QStyle::SP_CustomBase)
            button->setIcon(style()->standardIcon(place.picture));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { MyToolBarButtons_Click(i); });
        buttons_[i] = button;

        auto* label = new QLabel(place.hoverText, MytoolBar_);
        label->setObjectName(QString("MyLabel(%1)").arg(i));
        label->setGeometry(twipsRect(place.labelLeft, LabelTop, place.labelWidth, LabelHeight));
        // The label overlaps its button's lower edge; without this it would catch the pointer
        // there and the button would miss moves and clicks.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        labels_[i] = label;
    }
    buttons_[12]->hide();
}

// Blocks are not counted: a second block changes nothing and a single unblock ends it. During a
// block made by BlockInputBut, a call with true leaves that block and its way out in force.
void MDIForm1::SetInputBlocked(bool blocked)
{
    if (blocked == (inputBlock_ != nullptr))
        return;
    if (blocked) {
        inputBlock_ = new InputBlock(this, nullptr);
        qApp->installEventFilter(inputBlock_);
    } else {
        // Destroying the filter object also takes it off the application's filter list.
        delete inputBlock_;
        inputBlock_ = nullptr;
    }
}

void MDIForm1::BlockInputBut(QWidget* wayOut)
{
    // Any block in force is dropped first. With two filters installed, the older one would still
    // swallow the input meant for the new way out.
    SetInputBlocked(false);
    inputBlock_ = new InputBlock(this, wayOut);
    qApp->installEventFilter(inputBlock_);
}

void MDIForm1::ShowFrame()
{
    // A frame already on screen keeps the size the user gave it.
    if (!isVisible())
        showMaximized();
}

QMdiSubWindow* MDIForm1::ShowChild(QWidget* window)
{
    // A window shown before already has its sub-window as parent; reusing that keeps it from being
    // wrapped a second time.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub)
        sub = mdiArea_->addSubWindow(window);
    ShowFrame();
    window->show();
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return sub;
}

QPushButton* MDIForm1::MyToolBarButtons(int index) const
{
    return buttons_.at(index);
}

QLabel* MDIForm1::MyLabel(int index) const
{
    return labels_.at(index);
}

// ToolbarBusy is -1 while the action runs, including any question it asks. The cases leave by
// break, not return, so that the reset at the end is reached.
void MDIForm1::MyToolBarButtons_Click(int index)
{
    AppState& app = App();
    app.ToolbarBusy = -1;
    switch (index) {
    case 0:
        openNamed(app.StartedOffline != 1 ? "frmSetup1" : "frmOffSetup");
        break;
    case 1:
        openNamed("frmTune");
        break;
    case SaveButton:
        dispatchSaveOpen(true);
        break;
    case 3:
        AskExitProgram();
        break;
    case 4:
        openNamed("frmDAQ1");
        break;
    case 5:
        // openNamed makes this test as well; here it also keeps Save from being enabled for a
        // window that cannot open.
        if (IsWindowRegistered("frmProg")) {
            if (app.Offline != -1)
                buttons_[SaveButton]->setEnabled(true);
            openNamed("frmProg");
        }
        break;
    case 6:
        openNamed("frmDisplay");
        break;
    case 7:
        openNamed("frmTeachByJoyStick");
        break;
    case 8:
        openNamed("frmJog");
        break;
    case 9:
        openTerminalOrEditor();
        break;
    case OpenButton:
        dispatchSaveOpen(false);
        break;
    case 11:
        ShowActiveFormHelp();
        break;
    default:
        break;
    }
    app.ToolbarBusy = 0;
}

// Any one of the modify, insert and offline flags selects the editor, otherwise the terminal
// opens. Only the editor goes on to be sized and titled.
void MDIForm1::openTerminalOrEditor()
{
    const AppState& app = App();
    ProgramState& prog = Prog();
    const bool editor = prog.ModifyMode == -1 || prog.InsertMode == -1 || app.Offline == -1;
    const QString formName = editor ? "frmEditor" : "frmTerminal";
    if (!IsWindowRegistered(formName))
        return;
    // Cleared before the opening, so that code run by it finds 0.
    prog.ImportKind = 0;
    openNamed(formName);
    if (!editor)
        return;
    QWidget* window = FindLoadedWindow("frmEditor");
    if (!window)
        return;
    // A child of the frame is sized through its sub-window, never the frame itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* sized = sub ? static_cast<QWidget*>(sub) : window->window();
    // Only the height changes, since the present width is passed back in: 5460 twips while
    // inserting, 6165 otherwise. Offline the editor keeps its size.
    if (app.Offline != -1)
        ResizeChildTwips(sized, ChildSizeTwips(sized).width(), prog.InsertMode == -1 ? 5460 : 6165);
    window->setWindowTitle("Load Code to program ");
    if (app.Offline == -1)
        if (auto* modName = window->findChild<QWidget*>("ModName"))
            modName->setEnabled(true);
}

// With frmDAQ1 active, Save runs "DAQcontrol_Click(2)", while Open finds nullptr in the row and
// does nothing.
void MDIForm1::dispatchSaveOpen(bool save)
{
    const SaveOpenEntry* entry = saveOpenEntryFor(App().ActiveFormName);
    if (!entry)
        return;
    const char* action = save ? entry->saveAction : entry->openAction;
    if (!action)
        return;
    if (QString(entry->formName) == "frmProg") {
        if (save)
            ToolBarButtonSave();
        else
            ToolBarButtonOpen();
        return;
    }
    RunWindowAction(entry->formName, action);
}

// Hides the program window's list and scroll bar, where they exist, before the save runs. The
// action is requested even if the window was not found.
void MDIForm1::ToolBarButtonSave()
{
    if (QWidget* prog = FindLoadedWindow("frmProg")) {
        if (auto* list = prog->findChild<QWidget*>("mylist"))
            list->hide();
        if (auto* scroll = prog->findChild<QWidget*>("HScroll1"))
            scroll->hide();
    }
    RunWindowAction("frmProg", "btnSave_Click");
}

void MDIForm1::ToolBarButtonOpen()
{
    RunWindowAction("frmProg", "btnOpen_Click");
}

void MDIForm1::enableAllButtons()
{
    for (QPushButton* button : buttons_)
        button->setEnabled(true);
}

// Clears the hover state of the whole row, then shows the label of one button. With frmSetup1
// active, Save shows "Save CFG File"; with frmDAQ1 active, Open has no text, so it is disabled and
// no label appears.
void MDIForm1::MyToolBarButtons_MouseMove(int index)
{
    for (int i = 0; i < ButtonCount; ++i) {
        labels_[i]->hide();
        buttons_[i]->setEnabled(true);
    }
    if (index == SaveButton || index == OpenButton) {
        const SaveOpenEntry* entry = saveOpenEntryFor(App().ActiveFormName);
        const char* text = !entry ? nullptr : index == SaveButton ? entry->saveText : entry->openText;
        if (!text) {
            buttons_[index]->setEnabled(false);
            return;
        }
        labels_[index]->setText(text);
    }
    const ProgramState& prog = Prog();
    // Over button 9 this tests the same three flags as openTerminalOrEditor, so the label names
    // the window that a click would open.
    const bool editor = (index == 9 && prog.ModifyMode == -1) || prog.InsertMode == -1 || App().Offline == -1;
    labels_[9]->setText(editor ? "Module Editor" : "Terminal");
    labels_[index]->adjustSize();
    // The table's width is a minimum: a longer text widens the label, and the height returns to
    // the fixed one after adjustSize.
    labels_[index]->resize(std::max(labels_[index]->width(), TwipsToPixels(Places[index].labelWidth)),
                           TwipsToPixels(LabelHeight));
    labels_[index]->show();
}

// Button 0 stands for the row. A hover that disables Save or Open leaves button 0 enabled, so
// moves reaching the strip through the disabled button do not switch it on again.
void MDIForm1::MytoolBar_MouseMove()
{
    if (!buttons_[0]->isEnabled())
        enableAllButtons();
    for (QLabel* label : labels_)
        label->hide();
}

void MDIForm1::MDIForm_MouseMove()
{
    if (!buttons_[0]->isEnabled())
        enableAllButtons();
}

void MDIForm1::HideOfflineButtons()
{
    for (int i : {1, 4, 6, 7, 8, 11})
        buttons_[i]->hide();
}

void MDIForm1::ShowOffline()
{
    App().Offline = -1;
    HideOfflineButtons();
    ShowFrame();
}

void MDIForm1::ShowOnlineButtons()
{
    for (int i : {1, 4, 6, 7, 8, 9, 10, 11})
        buttons_[i]->show();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // During a hand-over between windows the frame closes without the question, which the
    // short-circuit skips. Otherwise a No cancels the close.
    if (App().FormHandover == -1 || AskExitProgram()) {
        event->accept();
        return;
    }
    event->ignore();
}

// Passes pointer moves to the three hover handlers. Moves over the strip and enabled buttons end
// here, while those over the free area travel on to the area itself.
bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    if (watched == MytoolBar_) {
        MytoolBar_MouseMove();
        return true;
    }
    if (watched == mdiArea_->viewport()) {
        MDIForm_MouseMove();
        return false;
    }
    for (int i = 0; i < ButtonCount; ++i) {
        if (watched != buttons_[i])
            continue;
        // A disabled button takes no pointer moves: they reach the strip beneath it.
        if (!buttons_[i]->isEnabled())
            return false;
        MyToolBarButtons_MouseMove(i);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
