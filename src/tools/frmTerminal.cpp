/*
 * Sends typed command lines to the controller and logs what comes back. An event filter passes the
 * keys to a buffer, line_, which is what gets sent; the entry box shows the typing in capitals. A
 * timer reads the port, passes the bytes through receiver_ to the log and then carries out any
 * clearing. Activation switches the controller's echo on and starts the timer, and closing undoes
 * both. Flags in Tools() mark the terminal as active and hold the request to clear.
 */
#include "tools/frmTerminal.h"

#include "core/shell/WindowRegistry.h"
#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/ControllerPoll.h"
#include "core/link/LinePolling.h"
#include "core/link/MainPort.h"
#include "core/state/AppState.h"
#include "core/text/Latin1.h"
#include "core/text/Strings.h"
#include "program/find/frmProgFind.h"
#include "program/model/ProgramState.h"
#include "core/shell/Frame.h"
#include "tools/rules/TerminalKeys.h"
#include "tools/state/ToolsState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const std::chrono::milliseconds ReadInterval{100};

void writeToController(const QString& text)
{
    // No line end is added here: a typed line brings its own "\r", the echo commands "\r\n".
    linepoll::WriteBytes(MainPort(), ToLatin1(text));
}

} // namespace

QWidget* frmTerminal::Show()
{
    frmTerminal* terminal = Loaded();
    if (!terminal) {
        terminal = Get();
        terminal->addToFrame();
        terminal->Form_Load();
    }
    terminal->showInFrame();
    return terminal;
}

frmTerminal::frmTerminal()
    : FrameChild("frmTerminal", "Terminal")
    , receiver_(ModelPrefixSetting())
{
    buildWindow();

    // A read in the middle of another window's exchange would take its reply,
    // so the timer's reads wait for a free line; they need no controller to
    // answer, so they go on offline.
    auto* poll = new ControllerPoll(this, "TermTimer", ReadInterval, {.pollsOffline = true},
                                    {.queries = {[this] { TermTimer_Timer(); }}});
    // txbCommand_Change starts this timer, so the entry box's text must not change before this
    // assignment; buildWindow leaves the box empty.
    TermTimer = poll->timer();
    Tools().TermTimer = TermTimer;
}

void frmTerminal::buildWindow()
{
    auto* layout = new QVBoxLayout(this);

    auto* menu = new QMenuBar(this);
    QAction* find = menu->addAction("&Find");
    find->setObjectName("MnuFind");
    connect(find, &QAction::triggered, this, &frmTerminal::MnuFind_Click);
    layout->setMenuBar(menu);

    auto* frame = new QGroupBox(" Terminal ", this);
    auto* inside = new QVBoxLayout(frame);
    auto* commandRow = new QHBoxLayout;
    auto* cmd = new QLineEdit(" Command >", frame);
    cmd->setObjectName("cmd");
    cmd->setReadOnly(true);
    cmd->setFrame(false);
    // The prompt is a read-only line edit, and without this it could take the focus from the
    // command box.
    cmd->setFocusPolicy(Qt::NoFocus);
    cmd->setFixedWidth(cmd->fontMetrics().horizontalAdvance(" Command > "));
    commandRow->addWidget(cmd);
    auto* lines = new QFrame(frame);
    lines->setFrameShape(QFrame::Box);
    auto* boxLayout = new QHBoxLayout(lines);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    txbCommand_ = new QLineEdit(lines);
    txbCommand_->setObjectName("txbCommand");
    txbCommand_->setFrame(false);
    // The filter sees a key before the box does, which is how line_ is filled alongside the
    // visible text.
    txbCommand_->installEventFilter(this);
    boxLayout->addWidget(txbCommand_);
    commandRow->addWidget(lines, 1);
    inside->addLayout(commandRow);

    txtTerm_ = new QPlainTextEdit(frame);
    txtTerm_->setObjectName("txtTerm");
    txtTerm_->setReadOnly(true);
    txtTerm_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTerm_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTerm_->setFixedSize(560, 300);
    // The selection stays visible while the focus is elsewhere.
    QPalette palette = txtTerm_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    txtTerm_->setPalette(palette);
    inside->addWidget(txtTerm_);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    const char* echoCaptions[2] = {"ECHO &ON", "ECHO O&FF"};
    for (int index = 0; index < 2; ++index) {
        auto* echo = new QPushButton(echoCaptions[index], this);
        echo->setObjectName(QString("btnEcho(%1)").arg(index));
        connect(echo, &QPushButton::clicked, this, [this, index] { btnEcho_Click(index); });
        buttons->addWidget(echo);
    }
    auto* clear = new QPushButton("&CLEAR", this);
    clear->setObjectName("btnClear");
    connect(clear, &QPushButton::clicked, this, &frmTerminal::btnClear_Click);
    buttons->addWidget(clear);
    btnEditor_ = new QPushButton("&EDITOR", this);
    btnEditor_->setObjectName("btnEditor");
    connect(btnEditor_, &QPushButton::clicked, this, &frmTerminal::btnEditor_Click);
    btnEditor_->setEnabled(IsWindowRegistered("frmEditor"));
    buttons->addWidget(btnEditor_);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(txbCommand_, &QLineEdit::textChanged, this, &frmTerminal::txbCommand_Change);
}

void frmTerminal::Form_Load()
{
    InitHelp(this);
    CenterForm(this);
    // The display's poll uses the same port, and its exchanges would mix with what the terminal
    // reads.
    StopDisplayTimer();
    Tools().TerminalActive = -1;
}

void frmTerminal::Form_Activate()
{
    if (unloaded_)
        return;
    // sendLine writes nothing to the log itself, so typed commands show up there through the
    // controller's echo.
    writeToController("EO 1\r\n");
    TermTimer->start();
    // The blank is only in the box: it never enters line_, so it is not sent. Setting it also runs
    // txbCommand_Change, which puts the cursor behind it.
    txbCommand_->setText(" ");
    App().ActiveFormName = "frmTerminal";
    InitHelp(this);
    // The text file editor opens from here once it is part of the tool.
    btnEditor_->setEnabled(IsWindowRegistered("frmEditor"));
    if (isVisible())
        txbCommand_->setFocus();
    Tools().TerminalActive = -1;
}

bool frmTerminal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txbCommand_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key without a terminal code goes to the box alone and leaves line_ as it is.
            if (const std::optional<TerminalKey> code = TerminalKeyOf(key->key(), key->modifiers())) {
                txbCommand_KeyDown(code->code, code->shiftState);
                // Return is used up here, since the key handler has dealt with it; other keys go
                // on to the box so that they appear in it.
                if (code->code == 13)
                    return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress) {
            txbCommand_Click();
        }
    }
    return FrameChild::eventFilter(watched, event);
}

void frmTerminal::txbCommand_KeyDown(int KeyCode, int Shift)
{
    // AddTerminalKey updates line_ and returns true when the line is to be sent. The text of the
    // box plays no part in it.
    if (AddTerminalKey(line_, TerminalKey{KeyCode, Shift}))
        sendLine();
}

void frmTerminal::sendLine()
{
    const QString line = RewriteTerminalLine(line_) + "\r";
    writeToController(line);
    // The line is kept with its "\r" for ClearScreenCut, which compares the log with the last
    // command sent.
    lastSent_ = line;
    txbCommand_->clear();
    // Without this the next command would begin with the one just sent.
    line_.clear();
}

void frmTerminal::txbCommand_Change()
{
    // Starting a running timer restarts its interval, so a change of the text puts the next read
    // off to a full 100 ms from now.
    TermTimer->start();
    const QString upper = Basic::UCase(txbCommand_->text());
    // setText calls this slot again: "tp" becomes "TP", the inner call finds nothing left to
    // change, and the recursion ends there.
    if (upper != txbCommand_->text())
        txbCommand_->setText(upper);
    txbCommand_->setCursorPosition(upper.size());
}

void frmTerminal::txbCommand_Click()
{
    if (txbCommand_->text().isEmpty())
        txbCommand_->setText(" ");
}

void frmTerminal::ShowReceived(const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        appendToLog(receiver_.take(bytes));
}

void frmTerminal::TermTimer_Timer()
{
    // Without a port there is nothing to read, but a request to clear the log is still carried out
    // below.
    if (SerialLine* port = MainPort())
        ShowReceived(linepoll::ReadChunk(port));

    ToolsState& tools = Tools();
    bool cleared = false;
    // The clearing comes after the read, so text that arrived in this same run is removed as well.
    if (tools.ClearTerm == -1) {
        txtTerm_->clear();
        cleared = true;
    } else if (const std::optional<qsizetype> cut = ClearScreenCut(txtTerm_->toPlainText(), lastSent_)) {
        QTextCursor cursor(txtTerm_->document());
        // The cursor starts at 0 and keeps its anchor there, so the selection runs up to the cut:
        // a cut of 12 removes the first 12 characters and leaves the rest.
        cursor.setPosition(static_cast<int>(*cut), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cleared = true;
    }
    if (cleared)
        tools.ClearTerm = 0;
}

void frmTerminal::appendToLog(const QString& text)
{
    if (text.isEmpty())
        return;
    // A log that can take no more is emptied; the new text still shows.
    if (txtTerm_->document()->characterCount() + text.size() > TerminalLogCapacity)
        txtTerm_->clear();
    // Text is inserted at the cursor, which the user may have moved by clicking or selecting, so
    // it goes to the end first. The second move keeps the newest text in view.
    txtTerm_->moveCursor(QTextCursor::End);
    txtTerm_->insertPlainText(text);
    txtTerm_->moveCursor(QTextCursor::End);
}

void frmTerminal::btnEcho_Click(int index)
{
    writeToController(index == 0 ? "EO 1\r\n" : "EO 0\r\n");
}

void frmTerminal::btnClear_Click()
{
    // This is only a request; TermTimer_Timer clears the log at its next run and resets the flag.
    Tools().ClearTerm = -1;
}

void frmTerminal::btnEditor_Click()
{
    AppState& app = App();
    app.ToolbarBusy = -1;
    app.ActiveFormName = "frmTerminal";
    OpenWindow("frmEditor");
    app.ActiveFormName = "frmEditor";
    // The reads stop while the editor is in front, and Form_Activate starts them again when the
    // user comes back.
    TermTimer->stop();
    EnableSaveAndOpen();
    app.ToolbarBusy = 0;
}

// The shared find dialog with only "Terminal mode" offered: it searches the log.
void frmTerminal::MnuFind_Click()
{
    // The callback gives the find dialog a way to bring the terminal to the front.
    OpenFindForText(FindTerminal, txtTerm_, [] { Show(); });
}

void frmTerminal::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        // Set first, so that an activation arriving during the cleanup returns early and does not
        // switch the echo and the timer on again. A second close event then skips the whole block.
        unloaded_ = true;
        Unloaded();
        TermTimer->stop();
        writeToController("EO 0\r\n");
        ProgramState& prog = Prog();
        prog.ModifyMode = 0;
        prog.InsertMode = 0;
        prog.InsertPointSet = 0;
        EnableSaveAndOpen();
        Tools().TerminalActive = 0;
    }
    event->accept();
}
