// The program window's load, activation, resizing, unload and free-area mouse events.
#include "core/shell/Frame.h"
#include "core/shell/WindowRegistry.h"
#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/link/EndProgram.h"
#include "core/shell/ChildWindowSize.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Twips.h"
#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "program/editor/EditingMessages.h"
#include "program/editor/PaletteList.h"
#include "program/editor/Palette.h"
#include "program/editor/ProgActions.h"
#include "program/editor/ProgramListView.h"
#include "program/editor/StatusDisplay.h"
#include "program/editor/WindowHandover.h"
#include "program/editor/frmProg.h"
#include "program/model/EditorMessages.h"
#include "setup/AxisSetup.h"
#include "setup/OfflineDefaults.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

const QString kUntitled = QStringLiteral("Program - Untitled");

int twips(int pixels)
{
    return PixelsToTwips(pixels);
}

int pixels(int twipValue)
{
    return TwipsToPixels(twipValue);
}

}  // namespace

// Without a loaded frame this reads as disabled, so callers that switch the toolbar off do
// nothing, while those that switch it on go ahead.
bool frmProg::toolbarButton0Enabled() const
{
    Frame* frame = LoadedFrame();
    return frame && frame->ToolbarButtonOf(ToolbarButton::Setup)->isEnabled();
}

// Brings the window up from the shared program state: size and caption first, then the controls
// that depend on a controller, the palette groups, the program and the header fields. loaded_ is
// set last, because the resize and window state handlers ignore events until then.
void frmProg::Form_Load()
{
    AppState& app = App();
    ProgramState& s = Prog();
    AxisSetupTable& axes = AxisSetup();
    const bool online = app.Offline != -1;

    InitHelp(this);
    // The display's poll is stopped and its window hidden before this method writes to the
    // controller further down.
    if (online && DisplayActive())
        StopStatusDisplayPoll(true);
    s.FullFeatureMode = -1;
    ResizeChildTwips(framedWindow(), 7940, 5400);
    s.RepeatOpen = 0;
    // Offline defaults are loaded unless the offline setup is marked fresh (-1). The mark is
    // cleared next, so it spares one load only.
    if (!online && axes.OffSetupFresh != -1)
        LoadOfflineDefaults();
    axes.OffSetupFresh = 0;
    app.ActiveFormName = QStringLiteral("frmProg");
    CenterForm(framedWindow());
    // Form_Unload stores the title in ProgCaption, so a reopened window gets its earlier caption
    // back and only the first one is untitled.
    if (app.ProgCaption.isEmpty())
        app.ProgCaption = kUntitled;
    setWindowTitle(app.ProgCaption);

    if (!online) {
        // Download, execution, halt, burn, trace and status are disabled together when offline.
        for (QPushButton* button : {btnDownload_, btnExe_, btnHalt_, btnBurn_})
            button->setEnabled(false);
        mnuTrace_->setEnabled(false);
        btnStatus_->setEnabled(false);
    }

    // The vector scale is the smallest scale of the axes in use.
    float scale = axes.CntlrScale[0];
    // With scales 4, 2 and 8 and MaxAxisIndex 2 the result is 2. The second bound keeps the index
    // inside the table if MaxAxisIndex is larger than it.
    for (int axis = 1; axis <= app.MaxAxisIndex && axis < AxisRowCount; ++axis)
        if (axes.CntlrScale[std::size_t(axis)] < scale)
            scale = axes.CntlrScale[std::size_t(axis)];
    s.ParamVectorScale = scale;
    if (online) {
        // The port can be null even when online; the command is then skipped, but the line is
        // flushed all the same.
        if (SerialLine* port = MainPort())
            port->write((QStringLiteral("SFV=") + Basic::SingleText(scale) + QStringLiteral("\r\n")).toLatin1());
        FlushComm();
    }

    group_->clear();
    for (const PaletteGroup& entry : PaletteGroups())
        group_->addItem(QString::fromLatin1(entry.text));
    group_->clearChoice();
    // Layer and open-routine stack are reset before the stored statements are loaded, so nothing
    // from an earlier window carries over into the rebuilt list.
    s.CurLayer = 0;
    s.SubStack.clear();
    if (s.StatementCount > 0) {
        model_.LoadToList();
        model_.viewProg();
    }
    appName_->setText(s.ProgAppName);
    const QString description = QString(s.ProgDescription).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Writing the same text again would count as an edit, since txtDesc_Change clears the saved
    // mark. The box is therefore written only when it differs.
    if (txtDesc_->toPlainText() != description)
        txtDesc_->setPlainText(description);
    // Filling the header fields above can clear the saved mark. An empty program text is marked
    // saved here, after them, so a new window does not start out as changed.
    if (progEdit_->toPlainText().isEmpty())
        s.ProgSaved = -1;
    if (online)
        RunProgAction(ProgAction::ProgramStatus);
    EnableSaveAndOpen();
    mylist_->show();
    HScroll1_->show();
    framedWindow()->setEnabled(true);
    loaded_ = true;
}

void frmProg::Form_Activate()
{
    InitHelp(this);
    if (DisplayActive())
        StopStatusDisplayPoll(false);
    App().ActiveFormName = QStringLiteral("frmProg");
    progCode_->hide();
    // All the thread items are unchecked first, so at most one ends up checked; a TraceThread
    // outside 0 to 3 leaves none.
    for (QAction* item : btnXQ_)
        item->setChecked(false);
    const int thread = Prog().TraceThread;
    if (thread >= 0 && thread < 4)
        btnXQ_[std::size_t(thread)]->setChecked(true);
}

// Keeps what the next window needs, the caption, and ends any insert or modify in progress. The
// program itself stays in the shared state, from which Form_Load shows it again.
void frmProg::Form_Unload()
{
    AppState& app = App();
    if (app.Offline == -1)
        OpenWindow(QStringLiteral("frmCommErr"));
    else
        FlushComm();
    app.ProgCaption = windowTitle();
    ProgramState& s = Prog();
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
    app.ActiveFormName.clear();
}

void frmProg::closeEvent(QCloseEvent* event)
{
    // The flag is cleared before the unload runs, so a second close event does not unload twice
    // and later resize events are ignored.
    if (loaded_) {
        loaded_ = false;
        Form_Unload();
    }
    // Closed is not loaded: the next Show loads a new window, even before this
    // one is deleted.
    forgetWindow();
    event->accept();
}

void frmProg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Laid out on every show, without testing loaded_, so the window has its layout before the
    // user resizes it.
    Form_Resize();
}

void frmProg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resize events also arrive while the window is being built; until Form_Load has finished they
    // are left to showEvent.
    if (loaded_)
        Form_Resize();
}

void frmProg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && loaded_)
        Form_Resize();
}

// Places the list, the code boxes and the palette frame for the current window size. Sizes are
// worked out in twips and applied in pixels. The three parameters hold the differences between the
// layouts: how much shorter the group list is, the gap above the instruction label, and which
// formula gives the instruction list its height.
void frmProg::layOutList(int groupHeightCut, int labelGap, bool innerHeightFromFrame)
{
    const QSize size = ChildSizeTwips(framedWindow());
    const int W = size.width();
    const int H = size.height();
    const int listWidth = W - twips(frame1_->width()) - 240;
    const int editHeight = twips(progEdit1_->height());
    const int listHeight = H - editHeight - 1000;
    const auto setSize = [](QWidget* widget, int widthTwips, int heightTwips) {
        // A window too small for a widget gives zero or negative sizes; the widget then keeps its
        // last size.
        if (widthTwips > 0 && heightTwips > 0)
            widget->resize(pixels(widthTwips), pixels(heightTwips));
    };
    setSize(mylist_, listWidth, listHeight);
    setSize(progCode_, listWidth, listHeight);
    setSize(progEdit_, listWidth, H - editHeight - 800);
    if (listWidth > 0)
        HScroll1_->setGeometry(mylist_->x(), mylist_->y() + mylist_->height(), mylist_->width(), HScroll1_->height());
    const int frameHeight = twips(mylist_->height()) + 350;
    setSize(frame1_, twips(frame1_->width()), frameHeight);
    // With a frame height of 4000 twips, a cut of 650 gives a group list of 1350, and a cut of
    // 1100 gives 900.
    const int groupHeight = frameHeight / 2 - groupHeightCut;
    setSize(group_, twips(group_->width()), groupHeight);
    // The order matters: the label is placed from the group list's new bottom edge, and the
    // instruction list from the label's new position.
    label2_->move(label2_->x(), group_->y() + group_->height() + pixels(labelGap));
    Inst_->move(Inst_->x(), label2_->y() + pixels(200));
    const int instHeight = innerHeightFromFrame ? frameHeight / 2 + 200 : twips(label2_->y()) + 100;
    // Neither height keeps the instruction list inside the frame at the
    // window's normal size: the list ends where the designed layout ends it,
    // this far above the frame's bottom edge, and scrolls.
    constexpr int InstBottomGapTwips = 84;
    // With a frame height of 4000 twips and the list's top at 2000, the room is 1916. An asked
    // height of 2200 is cut to that, one of 1500 stays.
    const int room = frameHeight - twips(Inst_->y()) - InstBottomGapTwips;
    setSize(Inst_, twips(Inst_->width()), std::min(instHeight, room));
}

// Works in two stages. The first, which can be skipped, lays out for the window's own state and
// fits the header fields and buttons. The second always runs: it either notes the width and calls
// MaxProgSiz, or lays the list out again with other values.
void frmProg::Form_Resize()
{
    AppState& app = App();
    QWidget* framed = framedWindow();
    const int W = ChildSizeTwips(framed).width();
    Frame* loadedFrame = LoadedFrame();
    QMainWindow* frame = loadedFrame ? loadedFrame->FrameWindow() : nullptr;
    static const QStringList toolWindows = {"frmDisplay", "frmTerminal", "frmJog",   "frmDAQ1",  "frmTuneManual",
                                            "frmSetup1",  "frmTeachByJoyStick", "frmTune", "frmTuneGen", "frmEditor"};
    // Skips the first stage when the main frame is maximized, another form is active and this
    // window is not maximized, provided that the width has changed or a listed tool window is
    // active. With a last width of 7940, both 7940 and 7944 count as unchanged.
    const bool skip = frame && frame->isMaximized() && app.ActiveFormName != QLatin1String("frmProg")
        && !isMaximized()
        && ((lastProgWidth_ != W && lastProgWidth_ != W - 4) || toolWindows.contains(app.ActiveFormName));
    if (!skip) {
        app.ActiveFormName = QStringLiteral("frmProg");
        if (isMaximized()) {
            layOutList(1100, 200, true);
        } else {
            layOutList(650, 50, false);
            progressBar1_->move(progressBar1_->x(), label2_->y() + pixels(200));
        }
        // Leaves a BtnCom_ width on each side and 100 twips more: a window of 7940 with a button
        // of 1000 gives fields of 5840.
        const int headerWidth = W - 2 * twips(BtnCom_->width()) - 100;
        if (headerWidth > 0)
            for (QWidget* box : {static_cast<QWidget*>(progEdit1_), static_cast<QWidget*>(txtDesc_),
                                 static_cast<QWidget*>(appName_)})
                box->resize(pixels(headerWidth), box->height());
        // Read after the description box has its new width, so the three buttons stay just to the
        // right of it.
        const int left = txtDesc_->x() + txtDesc_->width() + pixels(100);
        for (QPushButton* button : {btnCancel_, btnExe_, btnDownload_})
            button->move(left, button->y());
    }
    const bool normal = !(framed->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    // ToolbarBusy counts for one pass only, since it is cleared at the end. The width is
    // remembered only on this branch, so the comparison above is with the last normal-size pass
    // that came with the flag set.
    if (normal && app.ToolbarBusy == -1) {
        lastProgWidth_ = W;
        MaxProgSiz();
    } else {
        app.ActiveFormName = QStringLiteral("frmProg");
        layOutList(1000, 200, true);
    }
    app.ToolbarBusy = 0;
}

// The leading :: selects the free function of the same name; without it the method would call
// itself.
void frmProg::Unload_Activ_form()
{
    ::Unload_Activ_form();
}

// Passes this window to the free function; here too the :: prevents a call back into the method.
void frmProg::MaxProgSiz()
{
    ::MaxProgSiz(this);
}

void frmProg::Form_MouseDown()
{
    Unload_Activ_form();
}

// Undoes the disabling done by group_Click and Inst_Click: the toolbar comes back once the pointer
// moves over the free area.
void frmProg::Form_MouseMove()
{
    if (!toolbarButton0Enabled())
        setToolbarEnabled(true);
}

// Help is closed before the program ends, and nothing happens unless the answer is Yes.
void frmProg::mnuExit_Click()
{
    if (MsgBox(EditingText::ExitQuestion, MsgButtons::YesNo, MsgIcon::None, EditorText::Title) != MsgResult::Yes)
        return;
    HelpQuit();
    EndProgram();
}

void frmProg::mnuHelpProg_Click()
{
    HelpContext(1690);
}

// Gathers the events of child widgets that the window reacts to. Nearly all are only observed and
// still reach their widget; a printable key on BtnCom_ is the one event consumed here.
bool frmProg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == client_) {
        if (type == QEvent::MouseButtonPress)
            Form_MouseDown();
        else if (type == QEvent::MouseMove)
            Form_MouseMove();
        return false;
    }
    ProgramState& s = Prog();
    // Both the description box and its viewport are tested, because a text edit gets its keys
    // itself and its mouse events through the viewport.
    const bool header = watched == appName_ || watched == txtDesc_ || watched == txtDesc_->viewport();
    if (header && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress))
        s.NameBoxActive = -1;
    if ((watched == txtDesc_ || watched == txtDesc_->viewport()) && type == QEvent::MouseMove)
        showListOverPalette();
    if (watched == BtnCom_ && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys without printable text, such as arrows and Tab, are left to the button's normal
        // handling.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            int KeyAscii = key->text().at(0).unicode();
            BtnCom_KeyPress(KeyAscii);
            return true;
        }
    }
    if (watched == progEdit1_->viewport()) {
        if (type == QEvent::MouseButtonPress) {
            // A click on the code box dismisses it, and the header fields under it need their own
            // labels again.
            progEdit1_->hide();
            restoreHeaderLabels();
        } else if (type == QEvent::MouseMove) {
            if (!toolbarButton0Enabled())
                setToolbarEnabled(true);
            if (btnEdit_->isEnabled() && codeViewShown_ != -1)
                showList();
        }
    }
    // The trace list is shorter than the code text it lies over: the text
    // box goes while the list is shown, so that no line shows twice.
    if (watched == progCode_ && (type == QEvent::ShowToParent || type == QEvent::HideToParent))
        progEdit_->setVisible(progCode_->isHidden());
    if (watched == progEdit_->viewport()) {
        // A click in the text makes the View menu available; a double click returns to the list.
        if (type == QEvent::MouseButtonPress)
            mnuView_->setEnabled(true);
        else if (type == QEvent::MouseButtonDblClick)
            showList();
    }
    return QWidget::eventFilter(watched, event);
}
