/*
 * Turns Qt's mouse and key events into the palette's own signals. While the base class handles a
 * press or a key, byUser_ is set, and the currentRowChanged connection notes in rowMoved_ whether
 * the row moved. The handler decides on Click only after the base class has returned, so the slots
 * find the new row in place. Row changes made outside those handlers leave rowMoved_ alone.
 */
#include "program/editor/PaletteList.h"

#include <QKeyEvent>
#include <QMouseEvent>

int VbKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    default:
        // Qt's codes for printable ASCII keys equal their characters, so Key_A gives 65; what is
        // left gives 0.
        return qtKey >= 0x20 && qtKey <= 0x7e ? qtKey : 0;
    }
}

PaletteList::PaletteList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The palette's entries fit the list's width; a horizontal bar would
    // only take the room of a row.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (byUser_)
            rowMoved_ = true;
    });
}

int PaletteList::selectedRow() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void PaletteList::clearChoice()
{
    // The earlier flag is put back, not just cleared, so a call during a user event leaves that
    // event's tracking on.
    const bool byUser = byUser_;
    byUser_ = false;
    clearSelection();
    setCurrentRow(-1);
    byUser_ = byUser;
}

void PaletteList::mousePressEvent(QMouseEvent* event)
{
    byUser_ = true;
    rowMoved_ = false;
    QListWidget::mousePressEvent(event);
    byUser_ = false;
    QListWidgetItem* item = itemAt(event->position().toPoint());
    // A press that moved the row counts with whatever button; without a move it takes the left
    // button on an entry.
    if (rowMoved_ || (event->button() == Qt::LeftButton && item)) {
        // A click on the entry that is already current is a choice as well.
        if (item && !item->isSelected()) {
            setCurrentItem(item);
            item->setSelected(true);
        }
        emit Click();
    }
}

void PaletteList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    emit MouseMove();
}

void PaletteList::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(VbKeyCode(event->key()));
    byUser_ = true;
    rowMoved_ = false;
    QListWidget::keyPressEvent(event);
    byUser_ = false;
    if (rowMoved_)
        emit Click();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter)
        emit KeyPress(13);
    else if (!event->text().isEmpty())
        emit KeyPress(event->text().at(0).unicode());
}
