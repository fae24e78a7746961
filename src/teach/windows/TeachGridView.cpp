/*
 * Keeps a table widget and a TeachGrid in step, with the TeachGrid as the owner of cells and
 * selection. A command goes through run(), which applies it to the grid and redraws the whole
 * table, while a typed character redraws one cell. A selection made by the user goes the other
 * way, through selectionMoved() into the grid. The flag showing_ marks the widget's own updates so
 * that they are not taken for the user's.
 */
#include "teach/windows/TeachGridView.h"

#include "core/platform/Twips.h"
#include "core/shell/MenuCommand.h"

#include <QAction>

#include <QHeaderView>
#include <QKeyEvent>

TeachGridView::TeachGridView(TeachGrid& grid, QWidget* parent)
    : QTableWidget(parent)
    , grid_(grid)
{
    setObjectName("gridModify");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QTableWidget::itemSelectionChanged, this, &TeachGridView::selectionMoved);
    connect(this, &QTableWidget::currentCellChanged, this, &TeachGridView::selectionMoved);
}

void TeachGridView::refresh()
{
    // Clearing and resizing the table move its current cell; without the flag those signals would
    // overwrite the selection held in grid_ before showSelection() can restore it.
    showing_ = true;
    clear();
    setRowCount(grid_.rowCount());
    setColumnCount(grid_.columnCount());
    for (int c = 1; c < grid_.columnCount(); ++c)
        setColumnWidth(c, TwipsToPixels(900));
    for (int r = 0; r < grid_.rowCount(); ++r) {
        for (int c = 0; c < grid_.columnCount(); ++c) {
            auto* item = new QTableWidgetItem(grid_.cell(r, c));
            item->setTextAlignment(Qt::AlignCenter);
            // The captions, units and step numbers are fixed: they take no selection.
            item->setFlags(r < 2 || c < 1 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, item);
        }
    }
    showing_ = false;
    showSelection();
}

void TeachGridView::showSelection()
{
    showing_ = true;
    clearSelection();
    // NoUpdate moves the current cell without touching the selection; the range is then selected
    // in one step.
    selectionModel()->setCurrentIndex(model()->index(grid_.row(), grid_.col()), QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(grid_.firstRow(), grid_.firstCol(), grid_.lastRow(), grid_.lastCol()),
                     true);
    showing_ = false;
}

void TeachGridView::run(const std::function<void(TeachGrid&)>& command)
{
    command(grid_);
    refresh();
}

QAction* TeachGridView::addCommand(QWidget* window, QMenu* menu, const QString& name, const QString& caption,
                                   void (TeachGrid::*operation)(), const QKeySequence& keys)
{
    QAction* action = AddMenuCommand(window, menu, name, caption, keys);
    connect(action, &QAction::triggered, this,
            [this, operation] { run([operation](TeachGrid& grid) { (grid.*operation)(); }); });
    return action;
}

void TeachGridView::selectionMoved()
{
    if (showing_)
        return;
    const int row = std::max(currentRow(), 0);
    const int col = std::max(currentColumn(), 0);
    int rowSel = row;
    int colSel = col;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& range = ranges.first();
        // The current cell is one corner of the range, and the selection end is the opposite one.
        // With rows 3 to 5 selected and row 5 current, rowSel becomes 3; with row 3 current it
        // becomes 5.
        rowSel = row == range.topRow() ? range.bottomRow() : range.topRow();
        colSel = col == range.leftColumn() ? range.rightColumn() : range.leftColumn();
    }
    grid_.select(row, col, rowSel, colSel);
    // The grid may settle on other rows than those asked for; the widget is then set back to what
    // the grid holds.
    if (grid_.row() != row || grid_.rowSel() != rowSel)
        showSelection();
}

void TeachGridView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QTableWidget::keyPressEvent(event);
        return;
    case Qt::Key_Backspace:
        grid_.type(QChar(8));
        break;
    default:
        // Keys that give no single character, or come with Ctrl or Alt, are ignored here and so
        // pass on to the parent widget.
        if (event->text().size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->ignore();
            return;
        }
        grid_.type(event->text().at(0));
        break;
    }
    event->accept();
    if (QTableWidgetItem* typed = item(grid_.row(), grid_.col()))
        typed->setText(grid_.cell(grid_.row(), grid_.col()));
}
