/*
 * Keeps the view's selection and the rows' own selected state equal in both directions. A change
 * in the ProgramList goes through showModelSelection to the view, and a user's selection goes back
 * through takeViewSelection. Both share the flag syncing_, which stops one direction from setting
 * off the other halfway. The mouse and key handlers let QListView act first and signal afterwards,
 * so a receiver finds the selection already written to the rows.
 */
#include "program/editor/ProgramListView.h"

#include "core/platform/Twips.h"
#include "program/model/ProgramList.h"

#include <QKeyEvent>
#include <QMouseEvent>

ProgramListView::ProgramListView(ProgramList& rows, QWidget* parent) : QListView(parent), rows_(rows)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // Must come before the connections to selectionModel(), because setModel gives the view a new
    // selection model.
    setModel(&rows_);

    connect(&rows_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty role list means that anything may have changed, so it counts as a
                // selection change.
                if (roles.isEmpty() || roles.contains(ProgramList::SelectedRole))
                    showModelSelection();
            });
    connect(&rows_, &QAbstractItemModel::modelReset, this, &ProgramListView::showModelSelection);
    connect(&rows_, &QAbstractItemModel::rowsInserted, this, &ProgramListView::showModelSelection);
    connect(&rows_, &QAbstractItemModel::rowsRemoved, this, &ProgramListView::showModelSelection);
    connect(&rows_, &ProgramList::listIndexChanged, this, &ProgramListView::showModelSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ProgramListView::takeViewSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ProgramListView::takeViewSelection);
}

void ProgramListView::showModelSelection()
{
    if (syncing_)
        return;
    syncing_ = true;
    QItemSelection selection;
    for (int row : rows_.selectedRows())
        selection.select(rows_.index(row), rows_.index(row));
    // ClearAndSelect replaces the whole selection in one step, so rows no longer selected in the
    // model drop out too.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const int current = rows_.listIndex();
    // NoUpdate moves the current row without touching the selection just made. A list index below
    // 0 clears the current row.
    selectionModel()->setCurrentIndex(current >= 0 ? rows_.index(current) : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

void ProgramListView::takeViewSelection()
{
    if (syncing_)
        return;
    // setSelected and setListIndex make the rows report changes while the loop is still running;
    // without the flag, the half-copied state would be shown back in the view.
    syncing_ = true;
    for (int row = 0; row < rows_.count(); ++row)
        rows_.setSelected(row, selectionModel()->isRowSelected(row, QModelIndex()));
    const QModelIndex current = selectionModel()->currentIndex();
    rows_.setListIndex(current.isValid() ? current.row() : -1);
    syncing_ = false;
}

void ProgramListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    pressed_ = true;
    // Kept in twips, the unit lastMouseYTwips hands out, and set before MouseDown is sent so that
    // a receiver can read it.
    lastMouseY_ = PixelsToTwips(int(event->position().y()));
    emit MouseDown(event->button(), event->globalPosition().toPoint());
}

void ProgramListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    // A click needs a left-button press that began in the list and a release over a row. The first
    // release clears pressed_, so the one that ends a double click on the same row sends no second
    // Click.
    if (pressed_ && event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit Click();
    pressed_ = false;
}

void ProgramListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit DblClick();
}

bool ProgramListView::event(QEvent* event)
{
    // Copy, Cut and Paste in the list are the program window's Edit commands,
    // not the view's copy of a row's text.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)) {
            // Left unaccepted, the key stays free for a shortcut of the window; accepting it would
            // bring it to this view as an ordinary key press.
            event->ignore();
            return true;
        }
    }
    return QListView::event(event);
}

void ProgramListView::keyPressEvent(QKeyEvent* event)
{
    // Reached when no shortcut took the key. It is passed on to the parent, and no KeyDown is sent
    // for it.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
    // The main Return key and the keypad's Enter are both reported as 13; other keys keep their Qt
    // key codes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    emit KeyDown(enter ? 13 : event->key());
}
