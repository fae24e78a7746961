// Comments: Insert Comment lends the application-name box to the comment, the
// Insert Comment button puts the comment row into the list, and a comment row
// opens in the same box for a change.
#include "core/platform/MessageBox.h"
#include "core/text/Strings.h"
#include "program/editor/frmProg.h"
#include "program/model/EditorMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Changes a copy of the box's palette and sets it back whole, so the other colours of the box stay
// as they were.
void colour(QLineEdit* box, const QColor& background, const QColor& text)
{
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    box->setPalette(colours);
}

}  // namespace

void frmProg::Mnucomm_Click()
{
    const QString caretRow = list_.text(list_.listIndex());
    const qsizetype hash = caretRow.indexOf(u'#');
    // The box is lent only when the row's first or second character is '#'. With no '#' (-1) or
    // one further on, just the focus moves.
    if (hash == 0 || hash == 1) {
        label4_->setText(QStringLiteral("&Description:"));
        label4_->show();
        // Saved on the first entry only; a second call while the box is lent would store the
        // comment text as the application name.
        if (!commentBoxActive_)
            SavedAppName_ = appName_->text();
        commentBoxActive_ = true;
        appName_->show();
        appName_->clear();
        colour(appName_, QColor(255, 255, 192), palette().color(QPalette::Text));
        progEdit1_->hide();
        BtnCom_->show();
        BtnCom_->raise();
        label3_->hide();
    }
    appName_->setFocus();
}

void frmProg::LoadProgcomm(const QString& Temp)
{
    if (!commentBoxActive_)
        SavedAppName_ = appName_->text();
    commentBoxActive_ = true;
    appName_->show();
    // Basic counts characters from 1, so the first three are dropped, then one closing full stop:
    // "abcText." leaves "Text".
    QString text = Basic::Mid(Temp, 4);
    if (text.endsWith(u'.'))
        text.chop(1);
    appName_->setText(Basic::Trim(text));
    colour(appName_, QColor(0, 0, 192), Qt::white);
    progEdit1_->hide();
    BtnCom_->show();
    BtnCom_->raise();
    label3_->hide();
}

void frmProg::BtnCom_Click()
{
    ProgramState& s = Prog();
    const int caret = list_.listIndex();
    const QString caretRow = list_.text(caret);
    s.InsertMode = -1;
    const QString comment = ProgramModel::commentRow(appName_->text());
    // ModifyMode -1 means an opened comment is being changed, and its row is replaced; otherwise a
    // new row is inserted. If a test for the insertion fails, no row is added, but the box is
    // still handed back below.
    if (s.ModifyMode != -1) {
        // A new comment goes directly above the statement at the caret.
        if (caretRow.startsWith(u'#') && model_.RowRoomLeft(1) && model_.StatementRoomLeft())
            list_.insert(caret, comment);
    } else if (s.ModifiedRow == s.SelectedRow && list_.text(s.SelectedRow) != s.ModifiedRowText) {
        // The list changed under the opened comment: nothing is replaced.
        MsgBox(EditorText::ModifiedRowChanged, MsgButtons::Ok, MsgIcon::Information, EditorText::Title);
    } else {
        list_.replace(s.SelectedRow, comment);
    }
    model_.seleEdit();

    s.InsertMode = 0;
    s.ModifyMode = 0;
    s.InsertPointSet = 0;
    s.ModifiedRow = -1;
    BtnCom_->hide();
    label3_->setText(QStringLiteral("Application & name:"));
    label3_->show();
    label4_->setText(QStringLiteral("&Description:"));
    label4_->show();
    appName_->setPalette(palette());
    // A differing text raises textChanged, so appName_Change runs here while commentBoxActive_ is
    // still true; clearing the flag earlier would change what it sees.
    appName_->setText(SavedAppName_);
    commentBoxActive_ = false;
}

// Typing while the button has the focus goes on in the box: the character is appended in upper
// case and handed back through KeyAscii, so 97 ('a') comes back as 65 ('A').
void frmProg::BtnCom_KeyPress(int& KeyAscii)
{
    const QString typed = Basic::UCase(QString(QChar(KeyAscii)));
    appName_->setFocus();
    appName_->setText(appName_->text() + typed);
    KeyAscii = typed.at(0).unicode();
}
