// The program window's views (program list, program text, generated source,
// trace list) and its two header fields.
#include "core/shell/WindowRegistry.h"
#include "core/platform/MessageBox.h"
#include "program/editor/EditingMessages.h"
#include "program/editor/PaletteList.h"
#include "program/editor/ProgActions.h"
#include "program/editor/ProgramListView.h"
#include "program/editor/frmProg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QPointer>
#include <QTextCursor>

namespace {

const QLatin1String CRLF("\r\n");

// Works on a copy, so the CR LF text held by the model stays as it is; the Qt text boxes use a
// bare line feed.
QString forBox(const QString& text)
{
    return QString(text).replace(CRLF, QLatin1String("\n"));
}

// The text of a header field without its control characters, line breaks
// kept where the field has lines.
QString HeaderText(const QString& text, bool keepLineBreaks)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32 || (keepLineBreaks && c == u'\n'))
            clean += c;
    return clean;
}

}  // namespace

// Routes the model's signals to the widgets, so the model can change what is shown without knowing
// the window. Each connection has this window as its context and ends when the window is
// destroyed.
void frmProg::connectModel()
{
    connect(&model_, &ProgramModel::programViewShown, this, [this] {
        // The button of the view now shown is disabled and the other one enabled, so the pair also
        // tells which view is current.
        btnProg_->setEnabled(false);
        btnCode_->setEnabled(true);
        progEdit_->setPlainText(forBox(model_.progEditText()));
        // setPlainText leaves the caret at the start, so it is moved only after the text is in.
        if (model_.progEditCaretAtEnd())
            progEdit_->moveCursor(QTextCursor::End);
        showList();
    });
    connect(&model_, &ProgramModel::statementCodeShown, this, [this](const QString& code) {
        progEdit1_->setPlainText(forBox(code));
        progEdit1_->show();
        progEdit1_->raise();
        // The code box lies over the header fields, so their labels are retitled to suit it.
        // restoreHeaderLabels undoes this and is called wherever the box is hidden.
        label4_->setText(QString());
        label3_->setText(QStringLiteral("Program Code:"));
    });
    connect(&model_, &ProgramModel::catalogueLookup, this, [] {
        // The two-letter source window shows the command in its catalogue.
        if (OpenWindow(QStringLiteral("frmProg2Let")))
            RunWindowAction(QStringLiteral("frmProg2Let"), QStringLiteral("Cmdlis_Click"));
    });
    connect(&model_, &ProgramModel::progCodeCleared, this, [this] { progCode_->clear(); });
}

void frmProg::showList()
{
    mylist_->show();
    HScroll1_->show();
    mylist_->raise();
    HScroll1_->raise();
}

// Brings the list back on a pointer move, but not while editing is disabled or the code view is up
// (codeViewShown_ is -1), where it would cover the code.
void frmProg::showListOverPalette()
{
    if (btnEdit_->isEnabled() && codeViewShown_ != -1)
        showList();
}

void frmProg::restoreHeaderLabels()
{
    label4_->setText(QStringLiteral("&Description:"));
    label3_->setText(QStringLiteral("Application &Name:"));
}

// Rebuilds the program view without counting that as an edit: a program marked saved (-1) before
// the rebuild is marked saved after it. An unsaved one keeps whatever the rebuild leaves. An empty
// program has nothing to rebuild, and only the trace list is hidden.
void frmProg::btnProg_Click()
{
    ProgramState& s = Prog();
    if (s.StatementCount > 0) {
        const bool saved = s.ProgSaved == -1;
        model_.viewProg();
        if (saved)
            s.ProgSaved = -1;
    }
    progCode_->hide();
}

// Keeps the saved mark in the same way as btnProg_Click, since generating the source view does not
// change the program.
void frmProg::btnCode_Click()
{
    ProgramState& s = Prog();
    if (s.StatementCount > 0) {
        const bool saved = s.ProgSaved == -1;
        RunProgAction(ProgAction::ViewCode);
        if (saved)
            s.ProgSaved = -1;
    }
    progCode_->hide();
}

// Finds the actions by object name among those of btnEdit_, so renaming an action drops it from
// this switch without any error.
void frmProg::setClipboardCommandsEnabled(bool enabled, bool all)
{
    QStringList names = {"MenuCopy", "MenuCut", "MenuPast", "MenuModify", "Mnucomm", "MnuOut", "mnuVwCode"};
    // Delete and Insert change only with `all`. Called with (false, false), as for the code view,
    // the method leaves these two in their present state.
    if (all)
        names << "MenuDelete" << "MenuInsert";
    for (QAction* action : btnEdit_->actions())
        if (names.contains(action->objectName()))
            action->setEnabled(enabled);
}

void frmProg::btnVwProgram_Click()
{
    // click() has no effect on a disabled button, so when the program view is already current
    // nothing is rebuilt and only the settings below apply.
    btnProg_->click();
    btnEdit_->setEnabled(true);
    mnuView_->setEnabled(true);
    codeViewShown_ = 0;
    setClipboardCommandsEnabled(true, true);
}

void frmProg::btnVwCode_Click()
{
    btnCode_->click();
    progEdit1_->hide();
    restoreHeaderLabels();
    // A maximized window keeps its editing commands in the code view; at any other size they are
    // switched off.
    if (!isMaximized())
        setClipboardCommandsEnabled(false, false);
    mnuView_->setEnabled(true);
    codeViewShown_ = -1;
}

// Filters the name before storing it. A pass that has to correct the text writes the field and
// returns without storing, which leaves the corrected text to the change that setText makes.
void frmProg::appName_Change()
{
    if (commentBoxActive_)
        return;
    // A control character (a pasted tab) would split the program file's
    // lines or items: it is dropped.
    if (const QString clean = HeaderText(appName_->text(), false); clean != appName_->text()) {
        appName_->setText(clean);
        return;
    }
    // A double quote would break the program file's items: it is refused here,
    // typed or pasted, as in the description.
    const QString text = appName_->text();
    const qsizetype quote = text.indexOf(u'"');
    if (quote >= 0) {
        MsgBox(EditingText::reservedQuote());
        // One quote goes per pass: a"b" becomes ab", and the second quote is dealt with on the
        // following change.
        appName_->setText(QString(text).remove(quote, 1));
        appName_->end(false);
        return;
    }
    ProgramState& s = Prog();
    // While a statement is being inserted or modified the name is neither stored nor counted as a
    // change to the program.
    if (s.InsertMode == -1 || s.ModifyMode == -1)
        return;
    s.ProgSaved = 0;
    s.ProgAppName = text;
}

// Marks the description as the active field and the program as unsaved before the text is checked,
// so even a change that is then corrected counts as an edit. Only text that passes both checks
// reaches the program state.
void frmProg::txtDesc_Change()
{
    ProgramState& s = Prog();
    s.NameBoxActive = -1;
    if (s.ProgSaved == -1)
        s.ProgSaved = 0;
    const QString text = txtDesc_->toPlainText();
    // The description keeps its line breaks; any other control character (a
    // pasted tab) is dropped.
    if (const QString clean = HeaderText(text, true); clean != text) {
        txtDesc_->setPlainText(clean);
        txtDesc_->moveCursor(QTextCursor::End);
        return;
    }
    const qsizetype quote = text.indexOf(u'"');
    if (quote >= 0) {
        MsgBox(EditingText::reservedQuote());
        txtDesc_->setPlainText(QString(text).remove(quote, 1));
        txtDesc_->moveCursor(QTextCursor::End);
        return;
    }
    // The program state keeps CR LF line ends, the box a bare line feed; Form_Load makes the
    // opposite conversion.
    s.ProgDescription = QString(text).replace(QLatin1String("\n"), CRLF);
}

void frmProg::highlightInst(bool on)
{
    QPalette colours = Inst_->palette();
    // Switched off, the list takes the window's own base colour, so it follows the active palette
    // instead of a fixed white.
    colours.setColor(QPalette::Base, on ? QColor(255, 255, 192) : palette().color(QPalette::Base));
    Inst_->setPalette(colours);
}

// Runs a command and puts the list back at the same scroll position. The guarded pointer covers a
// command during which the scroll bar is destroyed: it then reads null and the restore is skipped.
// If the list has become shorter, the scroll bar limits the old value to its new range.
void frmProg::keepListView(const std::function<void()>& command)
{
    const QPointer<QScrollBar> scroll = mylist_->verticalScrollBar();
    const int top = scroll->value();
    command();
    if (scroll)
        scroll->setValue(top);
}
