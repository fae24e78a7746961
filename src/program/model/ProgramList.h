#pragma once
// The rows of the program list. The program window's list box only displays
// this model; placement, the rebuild and the views read and write it here.
// Operations on a row outside the list are skipped, as the editor's list
// operations run with errors ignored.
#include <QAbstractListModel>
#include <QList>
#include <QStringList>

class ProgramList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { SelectedRole = Qt::UserRole + 1 };

    explicit ProgramList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(rows_.size()); }
    // Text of a row; "" outside the list.
    QString text(int row) const;
    const QStringList& rows() const { return rows_; }
    void setRows(const QStringList& rows);
    void clear();

    // Puts a row before the row that stood at `row` (row == count appends).
    bool insert(int row, const QString& text);
    void append(const QString& text);
    bool remove(int row);
    bool replace(int row, const QString& text);

    // First row from `from` on whose text contains `needle`; -1 when none.
    int findContaining(QStringView needle, int from = 0) const;
    int findContaining(QLatin1String needle, int from = 0) const;

    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    void clearSelection();
    QList<int> selectedRows() const;

    // The list's current row (the list index); -1 when there is none.
    int listIndex() const { return listIndex_; }
    void setListIndex(int row);

signals:
    void listIndexChanged(int row);

private:
    QStringList rows_;
    QList<bool> selected_;
    int listIndex_ = -1;
};
