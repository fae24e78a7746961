#pragma once
// The teach step grid without its widget: the cells of the teach data
// editor and of the joystick window's grid, the editing rules that both
// share, and the write-back into the step table. Rows 0 and 1 hold the
// captions and units, column 0 the step numbers; row r shows step r - 1,
// and one empty end row always follows the steps. The selection runs, as
// the grid control's does, from the current cell (`row`, `col`) to the
// other corner (`rowSel`, `colSel`).
#include "teach/TeachState.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

enum class TeachGridLayout { OneAxis, MultiAxis, Joystick };

// The speed, acceleration and deceleration captions; the first two
// characters of the speed caption are the length unit.
using TeachGridUnits = std::array<QString, 3>;

class TeachGrid {
public:
    TeachGrid(TeachGridLayout layout, int maxAxisIndex, QString title);

    // Rebuilds the cells from the table; the copied block is kept.
    void fill(const TeachState& teach, const TeachGridUnits& units);

    int rowCount() const { return static_cast<int>(cells_.size()); }
    int columnCount() const { return columns_; }
    int endRow() const { return rowCount() - 1; }
    int stepRows() const { return rowCount() - 3; }
    QString cell(int r, int c) const { return cells_[r][c]; }
    QString title() const { return title_; }
    // The column whose step field is named; -1 where the layout has none.
    int speedColumn() const;
    int waitInputColumn() const;
    int radiusColumn() const;

    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    int firstRow() const { return std::min(row_, rowSel_); }
    int lastRow() const { return std::max(row_, rowSel_); }
    int firstCol() const { return std::min(col_, colSel_); }
    int lastCol() const { return std::max(col_, colSel_); }

    // The user chose a cell or dragged a block: the next key replaces the
    // cell's text, and a block never takes in the end row.
    void select(int row, int col, int rowSel, int colSel);
    // One typed character into the current cell.
    void type(QChar key);

    // The five inserts before the selection's first row, each refused,
    // asked and done with this grid's title.
    void insertLinear();
    void insertArc();
    void insertWaitInput();
    void insertWaitTime();
    void insertOutput();

    // The joystick insert's checks: false (after its message) when the table
    // is full or the selection lies above the first step row.
    bool joystickInsertAllowed();
    // Opens a row before the selected row and fills it with a point at
    // (x, y), or with empty cells when `point` is false. A point takes the
    // speeds of the step that follows it, or `rowSpeeds` where no motion
    // step follows.
    void insertTeachStep(double x, float y, bool point, const std::array<QString, 3>& rowSpeeds);

    void copy();
    void cut();
    void paste();
    void deleteCells();

    // Checks every step row and writes them into the table; false, with its
    // message shown and the offending cell current, when a row cannot be
    // stored. The joystick layout writes no arc fields and no Z and W.
    bool writeBack(TeachState& teach);

private:
    enum class Insert { Linear, Arc, WaitInput, WaitTime, Output };
    void insert(Insert kind);
    bool insertRefused(const QString& location);
    void openRow();
    void setRow(int r, const QStringList& texts);
    QString stepText(const TeachStep& step, int c) const;
    bool hasArcColumns() const;
    bool isMarker(const QString& text) const;
    void refuseAt(int r, int c, const QString& text);

    TeachGridLayout layout_;
    int axes_;         // position columns
    bool oneAxisJoystick_ = false;  // the Pos Y column takes no keys
    int columns_;
    QString title_;
    std::vector<QStringList> cells_;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;

    bool cellFresh_ = false;
    QString copyBuffer_;
    int copyStartRow_ = 0;
    int copyEndRow_ = 0;
    int copyStartCol_ = 0;
    int copyEndCol_ = 0;
    int copyMode_ = 0;  // 0 nothing copied yet, 1 Cut, 2 Copy
};
