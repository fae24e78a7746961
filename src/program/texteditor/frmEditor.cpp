// The editor window itself: its controls and menus, its place in the main
// frame, its load, activation and unload, and the text box's keys.
#include "program/texteditor/frmEditor.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/LinePolling.h"
#include "core/link/MainPort.h"
#include "core/shell/ChildWindowSize.h"
#include "core/shell/MenuCommand.h"
#include "core/platform/Twips.h"
#include "core/state/AppState.h"
#include "core/text/Strings.h"
#include "program/model/ProgramState.h"
#include "program/texteditor/FileEditorText.h"
#include "core/shell/Frame.h"
#include "tools/state/ToolsState.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The window as loaded, and the text box, in twips.
constexpr int WindowWidth = 6825;
constexpr int WindowHeight = 5160;
constexpr int TextWidth = 6675;

// Each value is converted on its own from twips, 1440 to the inch.
QRect twips(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The text box separates lines with LF, the editor's callers work with CR LF; text, setText,
// selectedText and replaceSelection convert between the two.
const QLatin1String CRLF("\r\n");
const QLatin1String LF("\n");

}  // namespace

// Creates the window on first use. addToFrame comes first because Form_Load centres the subwindow
// it makes. Form_Load empties the text, so callers fill the editor after Get.
frmEditor* frmEditor::Get()
{
    if (!Loaded()) {
        frmEditor* window = Instance::Get();
        window->addToFrame();
        window->Form_Load();
    }
    return Loaded();
}

// An editor that is already open keeps its text, since Form_Load runs only when Get creates the
// window.
QWidget* frmEditor::Show()
{
    frmEditor* window = Get();
    TheFrame()->ShowChild(window);
    return window;
}

frmEditor::frmEditor()
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(FileEditorText::Designed);
    // Must come before buildMenus, which adds its menus to the menuBar_ made here.
    buildControls();
    buildMenus();
}

// Covers a window deleted without a close. The comparison keeps an old window, whose deletion can
// come after its close, from clearing the registration of a newer one.
frmEditor::~frmEditor()
{
    if (Loaded() == this)
        Unloaded();
}

void frmEditor::buildControls()
{
    // The menu bar takes its height from the layout once its menus exist;
    // the controls sit at their places in the area under it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    layout->setMenuBar(menuBar_);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(client);
    const auto place = [](QWidget* widget, int left, int y, int width, int height) {
        widget->setGeometry(twips(left, y, width, height));
    };

    txtContent_ = new QPlainTextEdit(client);
    txtContent_->setObjectName(QStringLiteral("txtContent"));
    txtContent_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Undo is the editor's own, through undoBuffer_ and editUndo_Click, so the text box keeps no
    // history.
    txtContent_->setUndoRedoEnabled(false);
    txtContent_->setContextMenuPolicy(Qt::NoContextMenu);
    // Two filters, because key events go to the text box itself and mouse events to its viewport.
    txtContent_->installEventFilter(this);
    txtContent_->viewport()->installEventFilter(this);
    place(txtContent_, 60, 60, TextWidth, 3600);
    // Also fires when code replaces the text, so whoever wants the flag at another value must set
    // it after setText.
    connect(txtContent_, &QPlainTextEdit::textChanged, this, [this] { EditorSaved_ = 0; });

    txtProgress_ = new QLineEdit(client);
    txtProgress_->setObjectName(QStringLiteral("txtProgress"));
    txtProgress_->setReadOnly(true);
    QFont bold = txtProgress_->font();
    bold.setBold(true);
    txtProgress_->setFont(bold);
    QPalette blue = txtProgress_->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    txtProgress_->setPalette(blue);
    place(txtProgress_, 60, 3720, TextWidth, 300);
    txtProgress_->hide();

    // These two buttons share a strip with Label1, ModName and CmdCancel: CmdUplod runs from 2400
    // to 4680 and CmdCancel starts at 4140. Form_Load and showImportLayout therefore show just one
    // of the two groups; CmdExit, from 5460, is clear of both.
    CmdDowlod_ = new QPushButton(QStringLiteral("Download to Controller"), client);
    CmdDowlod_->setObjectName(QStringLiteral("CmdDowlod"));
    place(CmdDowlod_, 60, 4080, 2280, 375);
    CmdUplod_ = new QPushButton(QStringLiteral("Upload from Controller"), client);
    CmdUplod_->setObjectName(QStringLiteral("CmdUplod"));
    place(CmdUplod_, 2400, 4080, 2280, 375);

    Label1_ = new QLabel(FileEditorText::NameLabel, client);
    Label1_->setObjectName(QStringLiteral("Label1"));
    place(Label1_, 60, 4140, 1440, 255);
    ModName_ = new QLineEdit(client);
    ModName_->setObjectName(QStringLiteral("ModName"));
    place(ModName_, 1500, 4080, 2520, 315);
    CmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), client);
    CmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    place(CmdCancel_, 4140, 4080, 1215, 375);

    CmdExit_ = new QPushButton(QStringLiteral("DO&NE"), client);
    CmdExit_->setObjectName(QStringLiteral("CmdExit"));
    place(CmdExit_, 5460, 4080, 1275, 375);

    // Reaches only the buttons that exist by now, so it has to stay after the last one is created.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(CmdDowlod_, &QPushButton::clicked, this, &frmEditor::fileDownload_Click);
    connect(CmdUplod_, &QPushButton::clicked, this, &frmEditor::fileUpload_Click);
    connect(CmdCancel_, &QPushButton::clicked, this, &frmEditor::CmdCancel_Click);
    connect(CmdExit_, &QPushButton::clicked, this, &frmEditor::CmdExit_Click);
}

void frmEditor::buildMenus()
{
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddMenuCommand(this, file, "fileNew", "&New"), &QAction::triggered, this, &frmEditor::fileNew_Click);
    connect(AddMenuCommand(this, file, "fileOpen", "&Open", QKeySequence("Ctrl+O")), &QAction::triggered, this,
            &frmEditor::fileopen_Click);
    file->addSeparator();
    connect(AddMenuCommand(this, file, "fileSave", "&Save File", QKeySequence("Ctrl+S")), &QAction::triggered, this,
            &frmEditor::fileSave_Click);
    // Ctrl+A would select everything in the text box; textKey lets this menu entry have the key
    // instead.
    connect(AddMenuCommand(this, file, "fileSaveAs", "Save File &As", QKeySequence("Ctrl+A")), &QAction::triggered, this,
            &frmEditor::fileSaveAs_Click);
    file->addSeparator()->setVisible(false);
    // The transfer entries are built hidden; setTransferEnabled and showImportLayout change only
    // whether they are enabled.
    fileDownload_ = AddMenuCommand(this, file, "fileDownload", "&Download to Controller");
    fileDownload_->setVisible(false);
    connect(fileDownload_, &QAction::triggered, this, &frmEditor::fileDownload_Click);
    fileUpload_ = AddMenuCommand(this, file, "fileUpload", "&Upload from Controller");
    fileUpload_->setVisible(false);
    connect(fileUpload_, &QAction::triggered, this, &frmEditor::fileUpload_Click);
    file->addSeparator();
    connect(AddMenuCommand(this, file, "btnPrint", "&Print ...", QKeySequence("Ctrl+P")), &QAction::triggered, this,
            &frmEditor::btnPrint_Click);
    connect(AddMenuCommand(this, file, "fileExit", "E&xit Editor", QKeySequence("Ctrl+F4")), &QAction::triggered, this,
            &frmEditor::fileExit_Click);

    QMenu* edit = menuBar_->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    connect(AddMenuCommand(this, edit, "editUndo", "&Undo", QKeySequence("Ctrl+U")), &QAction::triggered, this,
            &frmEditor::editUndo_Click);
    edit->addSeparator();
    connect(AddMenuCommand(this, edit, "editCopy", "&Copy", QKeySequence("Ctrl+C")), &QAction::triggered, this,
            &frmEditor::editCopy_Click);
    connect(AddMenuCommand(this, edit, "editCut", "Cu&t", QKeySequence("Ctrl+X")), &QAction::triggered, this,
            &frmEditor::editCut_Click);
    connect(AddMenuCommand(this, edit, "editPaste", "&Paste", QKeySequence("Ctrl+V")), &QAction::triggered, this,
            &frmEditor::editPaste_Click);
    connect(AddMenuCommand(this, edit, "editDelete", "&Delete"), &QAction::triggered, this, &frmEditor::editDelete_Click);
    edit->addSeparator();
    connect(AddMenuCommand(this, edit, "editFind", "&Find", QKeySequence("Ctrl+F")), &QAction::triggered, this,
            &frmEditor::editFind_Click);
    edit->addSeparator();
    // DONE makes this hand-over; the entry itself never runs it.
    AddMenuCommand(this, edit, "MnuLoadtoprogram", "&Load to Program", QKeySequence("Ctrl+L"))->setEnabled(false);

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(AddMenuCommand(this, help, "helpContent", "&Contents"), &QAction::triggered, this, [] { HelpContents(); });
    connect(AddMenuCommand(this, help, "helpSerach", "&Serach For Help On ..."), &QAction::triggered, this,
            [] { HelpSearch(); });
    help->addSeparator();
    AddMenuCommand(this, help, "helpAbout", "&About File Editor");
}

// Null until addToFrame has put the editor into a subwindow.
QMdiSubWindow* frmEditor::frameWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void frmEditor::addToFrame()
{
    QMdiArea* area = TheFrame()->MdiArea();
    // The hints name title bar, system menu and close button, which leaves out minimise and
    // maximise.
    QMdiSubWindow* sub = area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing deletes the subwindow and with it the editor, its child; the next Get builds a new
    // one.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ResizeChildTwips(sub, WindowWidth, WindowHeight);
    // With this as context the connection ends with the editor. The unloaded_ test keeps a window
    // that is closing from making itself the active form again.
    connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
        if (active == sub && !unloaded_)
            Form_Activate();
    });
}

void frmEditor::Form_Load()
{
    AppState& app = App();
    CenterForm(frameWindow());
    setWindowTitle(FileEditorText::Untitled);
    setText(QString());
    // Must follow setText, whose textChanged handler puts the flag to 0.
    EditorSaved_ = -1;
    // Read before ActiveFormName is overwritten below: at this point it still names the form that
    // was active when the editor was opened.
    terminalLayout_ = app.ActiveFormName == QLatin1String("frmTerminal");
    Label1_->setVisible(!terminalLayout_);
    CmdCancel_->setVisible(!terminalLayout_);
    ModName_->setVisible(!terminalLayout_);
    CmdDowlod_->setVisible(terminalLayout_);
    CmdUplod_->setVisible(terminalLayout_);
    app.ActiveFormName = QStringLiteral("frmEditor");
    InitHelp(this);
    // Offline nothing is written to the port. Online the controller gets "EO 0" and the display
    // timer stops; Form_Unload sends the matching "EO 1" under its own conditions.
    if (app.Offline == -1) {
        setWindowTitle(FileEditorText::OfflineImport);
        setTransferEnabled(false);
    } else {
        linepoll::WriteBytes(MainPort(), "EO 0\r\n");
        StopDisplayTimer();
    }
    setNameBoxEditable(false);
    // Form_Unload puts ToolbarBusy back to 0 when the modification ends.
    if (Prog().ModifyMode == -1)
        app.ToolbarBusy = -1;
}

// Runs whenever the subwindow becomes the active one, not just at load, so that form name, help
// and the toolbar's Save and Open are set for the editor again.
void frmEditor::Form_Activate()
{
    App().ActiveFormName = QStringLiteral("frmEditor");
    InitHelp(this);
    EnableSaveAndOpen();
}

// Closing the subwindow also closes the editor inside it, so both branches end in closeEvent. A
// second call does nothing.
void frmEditor::Unload()
{
    if (unloaded_)
        return;
    if (QMdiSubWindow* sub = frameWindow())
        sub->close();
    else
        close();
}

void frmEditor::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        // Set before Form_Unload runs, so that an Unload or an activation raised on the way finds
        // the window already unloaded and the steps run once.
        unloaded_ = true;
        Form_Unload();
        // After this Loaded no longer returns the closing window, and Get creates a fresh one.
        if (Loaded() == this)
            Unloaded();
    }
    event->accept();
}

void frmEditor::Form_Unload()
{
    AppState& app = App();
    ProgramState& s = Prog();
    app.ToolbarBusy = -1;
    hide();
    const int last = s.StatementCount - 1;
    // With StatementCount 0, last is -1 and the text stays empty, which counts as no module import
    // below.
    const QString lastText =
        last >= 0 && last < int(s.ProgStatements.size()) ? s.ProgStatements[std::size_t(last)].StmtText : QString();
    const QString title = windowTitle();
    // "EO 1" goes out only online and when no import, insertion, modification or hand-over is
    // under way. The modes are cleared further down, so this test has to come first.
    if (!lastText.contains(QLatin1String("#Import module")) && app.FormHandover == 0 && s.ModifyMode != -1
        && s.InsertMode != -1 && s.InsertPointSet != -1 && app.Offline != -1 && title != FileEditorText::LoadCode
        && title != FileEditorText::ModifyImport)
        linepoll::WriteBytes(MainPort(), "EO 1\r\n");
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
    app.ToolbarBusy = 0;
}

// Switches a window loaded in either layout to the name box and Cancel. Get may return an editor
// opened from the terminal, so the buttons are hidden here again.
void frmEditor::showImportLayout(bool uploadToo)
{
    terminalLayout_ = false;
    CmdDowlod_->hide();
    CmdUplod_->hide();
    Label1_->show();
    ModName_->show();
    CmdCancel_->show();
    fileDownload_->setEnabled(false);
    if (uploadToo)
        fileUpload_->setEnabled(false);
}

void frmEditor::setNameBoxEditable(bool editable)
{
    // A disabled box still takes setText, so an import can fill in the name while the user cannot
    // type one.
    ModName_->setEnabled(editable);
}

void frmEditor::setTransferEnabled(bool enabled)
{
    fileDownload_->setEnabled(enabled);
    fileUpload_->setEnabled(enabled);
}

// --- Text -----------------------------------------------------------------------

QString frmEditor::text() const
{
    return txtContent_->toPlainText().replace(LF, CRLF);
}

void frmEditor::setText(const QString& text)
{
    // Replaces the whole document, which moves the caret to the start; callers that want it
    // elsewhere use caretToEnd afterwards.
    txtContent_->setPlainText(QString(text).replace(CRLF, LF));
}

void frmEditor::caretToEnd()
{
    txtContent_->moveCursor(QTextCursor::End);
}

QString frmEditor::selectedText() const
{
    // Qt marks line ends in a selection with the paragraph separator, not with LF, hence the two
    // steps.
    return txtContent_->textCursor().selectedText().replace(QChar::ParagraphSeparator, LF).replace(LF, CRLF);
}

void frmEditor::replaceSelection(const QString& text)
{
    // Without a selection the text goes in at the caret.
    txtContent_->textCursor().insertText(QString(text).replace(CRLF, LF));
}

void frmEditor::upperCaseText()
{
    const QString current = txtContent_->toPlainText();
    const QString upper = Basic::UCase(current);
    // Returning here spares an unchanged text the reset of caret and scroll bars and the
    // textChanged signal.
    if (upper == current)
        return;
    const QTextCursor before = txtContent_->textCursor();
    // setPlainText loses caret, selection and scroll position, so they are saved first. The saved
    // positions fit only as long as UCase keeps the length of the text.
    const int anchor = before.anchor();
    const int position = before.position();
    const int vertical = txtContent_->verticalScrollBar()->value();
    const int horizontal = txtContent_->horizontalScrollBar()->value();
    txtContent_->setPlainText(upper);
    QTextCursor after = txtContent_->textCursor();
    // Anchor first, then the position with KeepAnchor, restores the direction too: a selection
    // made from 5 back to 2 has its caret at 2 again.
    after.setPosition(anchor);
    after.setPosition(position, QTextCursor::KeepAnchor);
    txtContent_->setTextCursor(after);
    // Comes after setTextCursor, which may scroll to bring the caret into view.
    txtContent_->verticalScrollBar()->setValue(vertical);
    txtContent_->horizontalScrollBar()->setValue(horizontal);
}

// --- The text box's keys and clicks ------------------------------------------

bool frmEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtContent_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        return textKey(event);
    // Only notes the caret; the event goes on to the text box.
    if (watched == txtContent_->viewport() && event->type() == QEvent::MouseButtonRelease)
        caretMark_ = txtContent_->textCursor().position();
    return QWidget::eventFilter(watched, event);
}

// The text box's own clipboard and undo keys run the editor's commands; keys
// that are shortcuts of the editor's menus reach the menus.
bool frmEditor::textKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt sends ShortcutOverride before the key press to ask whether the focused widget claims the
    // key. Returning true without accepting the event keeps the text box from claiming it, so the
    // menu shortcut fires.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(key->keyCombination());
        // Looks through the window's own action list. A disabled entry is passed over, so Ctrl+L
        // goes on to the text box.
        for (const QAction* action : actions())
            if (action->isEnabled() && action->shortcut() == pressed)
                return true;
        return false;
    }
    // Every key press that gets this far clears the flag, caret keys included.
    EditorSaved_ = 0;
    if (key->matches(QKeySequence::Copy)) {
        editCopy_Click();
    } else if (key->matches(QKeySequence::Cut)) {
        editCut_Click();
    } else if (key->matches(QKeySequence::Paste)) {
        editPaste_Click();
    } else if (key->matches(QKeySequence::Undo)) {
        editUndo_Click();
    } else if (!key->matches(QKeySequence::Redo)) {
        // The filter sees Enter before the text box does, so the buffer holds the text without the
        // new line break.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            undoBuffer_ = text();
        return false;
    }
    // The key is used up, either by the command above or, for Redo, without any effect.
    return true;
}
