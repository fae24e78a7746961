// The Edit menu of the program window beyond the list editing itself: View
// Code, Comment Out with its check mark, and the list's context menu.
#include "program/editor/ProgramListView.h"
#include "program/editor/frmProg.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

void frmProg::mylist_DblClick()
{
    editing_.mylist_DblClick();
}

void frmProg::mnuVwCode_Click()
{
    ProgramState& s = Prog();
    progEdit1_->clear();
    // Both modes are set before SelectLoad, so it runs with them at -1. A row with "#Automat"
    // needs no load: its code is the fixed "#AUTO", and the modes go back to 0 at once.
    s.ViewLineCodeMode = -1;
    s.ViewCodeMode = -1;
    s.SelectedRow = qint16(list_.listIndex());
    const QString row = list_.text(list_.listIndex());
    if (row.contains(QLatin1String("#Automat"))) {
        progEdit1_->setPlainText(QStringLiteral("#AUTO"));
        progEdit1_->show();
        progEdit1_->raise();
        s.ViewLineCodeMode = 0;
        s.ViewCodeMode = 0;
        return;
    }
    model_.SelectLoad(row);
}

void frmProg::MnuOut_Click()
{
    // Read before the reset below: it holds what listMouseDown noted for the row, while the
    // entry's own tick has already been flipped by the click.
    const bool uncomment = mnuOutChecked_;
    mnuOutChecked_ = false;
    MnuOut_->setChecked(false);
    keepListView([this, uncomment] { editing_.CommentOut(uncomment); });
}

void frmProg::listMouseDown(Qt::MouseButton button, QPoint globalPos)
{
    mylist_->raise();
    Prog().LastListMouseY = mylist_->lastMouseYTwips();
    const QString row = list_.text(list_.listIndex());
    mnuVwCode_->setVisible(!row.startsWith(QLatin1String("#PRINT")));
    const bool title = row.contains(u'#');
    for (const char* name : {"Mnucomm", "MnuOut"})
        if (QAction* action = btnEdit_->findChild<QAction*>(QString::fromLatin1(name)))
            action->setEnabled(title);
    // A row starting with "#/" counts as commented out, so the next Comment Out removes the mark.
    // For such a row the five entries named here keep whatever enabled state they had.
    if (!row.startsWith(QLatin1String("#/"))) {
        for (QAction* action : btnEdit_->actions()) {
            const QString name = action->objectName();
            if (name == "MenuPast" || name == "mnuVwCode" || name == "MenuModify" || name == "MenuCopy"
                || name == "MenuCut")
                action->setEnabled(true);
        }
        mnuOutChecked_ = false;
        MnuOut_->setChecked(false);
    } else {
        mnuOutChecked_ = true;
        MnuOut_->setChecked(true);
    }
    // Opened last, so the entries show the state just set. It is the menu bar's own Edit menu, so
    // that state holds there too.
    if (button == Qt::RightButton)
        btnEdit_->popup(globalPos);
}
