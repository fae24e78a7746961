/*
 * Keeps the row texts, a selection flag for each row and one current index, and reports changes
 * through Qt's model signals. Texts and flags are parallel lists, so rows are added and removed in
 * both between the begin and end calls. The current index is then shifted to stay with its row.
 */
#include "program/model/ProgramList.h"

#include "core/text/WordSearch.h"

ProgramList::ProgramList(QObject* parent) : QAbstractListModel(parent) {}

int ProgramList::rowCount(const QModelIndex& parent) const
{
    // A flat list: a row has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : count();
}

QVariant ProgramList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole)
        return rows_.at(index.row());
    if (role == SelectedRole)
        return selected_.at(index.row());
    return {};
}

QString ProgramList::text(int row) const
{
    return row >= 0 && row < count() ? rows_.at(row) : QString();
}

void ProgramList::setRows(const QStringList& rows)
{
    beginResetModel();
    rows_ = rows;
    selected_ = QList<bool>(rows_.size(), false);
    listIndex_ = -1;
    endResetModel();
    // Sent after the reset, so that receivers already read the new rows.
    emit listIndexChanged(listIndex_);
}

void ProgramList::clear()
{
    setRows({});
}

bool ProgramList::insert(int row, const QString& text)
{
    if (row < 0 || row > count())
        return false;
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(row, text);
    selected_.insert(row, false);
    endInsertRows();
    // Inserting at or above the current row pushes it down. The shift sends no listIndexChanged.
    if (listIndex_ >= row)
        ++listIndex_;
    return true;
}

void ProgramList::append(const QString& text)
{
    insert(count(), text);
}

bool ProgramList::remove(int row)
{
    if (row < 0 || row >= count())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    selected_.removeAt(row);
    endRemoveRows();
    // With 3 rows and index 2, removing row 2 gives index 1; removing the only row gives -1. A
    // removed current row that is not the last hands the index to the row after it.
    if (listIndex_ > row || listIndex_ >= count())
        --listIndex_;
    return true;
}

bool ProgramList::replace(int row, const QString& text)
{
    if (row < 0 || row >= count())
        return false;
    rows_[row] = text;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::DisplayRole});
    return true;
}

int ProgramList::findContaining(QStringView needle, int from) const
{
    // A negative start counts as 0.
    for (int row = qMax(0, from); row < count(); ++row)
        if (WordSearch::Holds(rows_.at(row), needle))
            return row;
    return -1;
}

int ProgramList::findContaining(QLatin1String needle, int from) const
{
    for (int row = qMax(0, from); row < count(); ++row)
        if (WordSearch::Holds(rows_.at(row), needle))
            return row;
    return -1;
}

bool ProgramList::isSelected(int row) const
{
    return row >= 0 && row < count() && selected_.at(row);
}

void ProgramList::setSelected(int row, bool selected)
{
    // An unchanged flag returns early too, so views get no needless signal.
    if (row < 0 || row >= count() || selected_.at(row) == selected)
        return;
    selected_[row] = selected;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {SelectedRole});
}

void ProgramList::clearSelection()
{
    for (int row = 0; row < count(); ++row)
        setSelected(row, false);
}

QList<int> ProgramList::selectedRows() const
{
    QList<int> result;
    for (int row = 0; row < count(); ++row)
        if (selected_.at(row))
            result.append(row);
    return result;
}

void ProgramList::setListIndex(int row)
{
    // -1 is accepted and clears the current row; a row past the end keeps the old index, so
    // callers may pass one beyond the last.
    if (row < -1 || row >= count() || row == listIndex_)
        return;
    listIndex_ = row;
    emit listIndexChanged(row);
}
