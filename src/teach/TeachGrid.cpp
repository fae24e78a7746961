/*
 * Holds the teach table as a grid of cell texts while it is edited. fill() builds a caption row, a
 * unit row, one row per step and an empty end row, so step n is in row n + 1. Typing, inserting,
 * pasting and deleting change only these texts, and writeBack() checks every step row before it
 * puts the values into the TeachState. The cell text "x" marks a value that does not apply to its
 * row, and "DBRA" a position given by an arc.
 */
#include "teach/TeachGrid.h"

#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"

#include <cmath>

namespace {

const QString NotApply = "x";
const QString ByArc = "DBRA";

bool IsHexDigit(QChar c)
{
    return c.isDigit() || (c.toUpper() >= 'A' && c.toUpper() <= 'F');
}

// The hexadecimal digits after the first "0x" (else "0X"); -1 when the text
// has neither prefix.
int HexAfterPrefix(const QString& text)
{
    int at = text.indexOf("0x");
    if (at < 0)
        at = text.indexOf("0X");
    if (at < 0)
        return -1;
    int value = 0;
    // Stops once the value passes 0xFFFF, so a long text cannot overflow the int and still ends up
    // too large for OutputFits.
    for (int i = at + 2; i < text.size() && IsHexDigit(text[i]) && value <= 0xFFFF; ++i)
        value = value * 16 + QString(text[i]).toInt(nullptr, 16);
    return value;
}

double CellValue(const QString& text)
{
    return Basic::LeadingNumber(text);
}

double WholeValue(const QString& text)
{
    return Basic::RoundHalfEven(CellValue(text));
}

// An output cell as the table stores it: 1000 + a byte after "0x", else the
// decimal value.
double OutputValue(const QString& text)
{
    // "0x1F" gives 1031 and "-3" gives -3. OutputText turns 1031 back into "0x1F".
    const int hex = HexAfterPrefix(text);
    return hex >= 0 ? 1000.0 + hex : WholeValue(text);
}

bool OutputFits(double value)
{
    return (value >= -8 && value <= 8) || (value >= 1000 && value <= 1255);
}

QString OutputText(int16_t output)
{
    return output < 1000 ? QString::number(output) : "0x" + Basic::Hex(output - 1000);
}

} // namespace

TeachGrid::TeachGrid(TeachGridLayout layout, int maxAxisIndex, QString title)
    : layout_(layout)
    , title_(std::move(title))
{
    switch (layout) {
    case TeachGridLayout::OneAxis:
        axes_ = 1;
        columns_ = 8;
        break;
    case TeachGridLayout::MultiAxis:
        // The number column, the axes and three groups of three (arc, speeds, waits with output)
        // make axes_ + 10 columns; with three axes that is 13, the speeds starting at column 7 and
        // the waits at 10.
        axes_ = maxAxisIndex + 1;
        columns_ = maxAxisIndex + 11;
        break;
    case TeachGridLayout::Joystick:
        axes_ = 2;
        columns_ = 9;
        oneAxisJoystick_ = maxAxisIndex == 0;
        break;
    }
    cells_.assign(3, QStringList(columns_, QString()));
}

bool TeachGrid::hasArcColumns() const
{
    return layout_ == TeachGridLayout::MultiAxis;
}

int TeachGrid::radiusColumn() const
{
    return hasArcColumns() ? axes_ + 1 : -1;
}

int TeachGrid::speedColumn() const
{
    return axes_ + (hasArcColumns() ? 4 : 1);
}

int TeachGrid::waitInputColumn() const
{
    return speedColumn() + 3;
}

// The first of input, time and output that is not 0 decides the row: its value stands in one cell
// and the others get "x". c must be at least 1, since column 0 holds the step number.
QString TeachGrid::stepText(const TeachStep& step, int c) const
{
    const int speed = speedColumn();
    const int wait = waitInputColumn();
    if (step.WaitInput != 0)
        return c == wait ? QString::number(step.WaitInput) : NotApply;
    if (step.WaitTime != 0)
        return c == wait + 1 ? QString::number(step.WaitTime) : NotApply;
    if (step.Output != 0)
        return c == wait + 2 ? OutputText(step.Output) : NotApply;
    const bool arc = hasArcColumns() && (step.ArcRadius != 0 || step.ArcStart != 0 || step.ArcSweep != 0);
    if (c <= axes_) {
        if (!arc)
            return Basic::SingleText(step.Pos[c - 1]);
        return c <= 2 ? ByArc : NotApply;
    }
    if (c < speed) {
        if (!arc)
            return NotApply;
        const float fields[3] = {step.ArcRadius, step.ArcStart, step.ArcSweep};
        return Basic::SingleText(fields[c - radiusColumn()]);
    }
    if (c < wait) {
        const float fields[3] = {step.Speed, step.Accel, step.Decel};
        return Basic::SingleText(fields[c - speed]);
    }
    return NotApply;
}

void TeachGrid::fill(const TeachState& teach, const TeachGridUnits& units)
{
    // The length unit is the first two characters of the speed unit, such as mm from mm/s.
    const QString length = units[0].left(2);
    QStringList captions{"Data"};
    QStringList unitRow{"Unit"};
    const char* axisNames[4] = {"Pos X", "Pos Y", "Pos Z", "Pos W"};
    for (int k = 0; k < axes_; ++k) {
        captions << axisNames[k];
        unitRow << length;
    }
    if (hasArcColumns()) {
        captions << "Radius" << "Start Ang." << "Sweep Ang.";
        unitRow << length << "degree" << "degree";
    }
    captions << "Speed" << "Accel" << "Decel" << "Wait Input" << "Wait Time" << "Output";
    unitRow << units[0] << units[1] << units[2] << "-" << "ms" << "-";

    cells_.clear();
    cells_.push_back(captions);
    cells_.push_back(unitRow);
    for (int i = 0; i < teach.TeachStepCount; ++i) {
        QStringList texts{QString::number(i + 1)};
        for (int c = 1; c < columns_; ++c)
            texts << stepText(teach.TeachSteps[i], c);
        cells_.push_back(texts);
    }
    cells_.push_back(QStringList(columns_, QString()));
    row_ = rowSel_ = 2;
    col_ = colSel_ = 1;
    cellFresh_ = false;
}

void TeachGrid::select(int row, int col, int rowSel, int colSel)
{
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    cellFresh_ = true;
    // A selection that runs over steps and the end row is cut back to the steps, at whichever end
    // reaches the end row. The end row alone stays selectable, as the place to append.
    if (rowCount() > 3 && lastRow() == endRow() && firstRow() < endRow()) {
        if (rowSel_ == endRow())
            rowSel_ = endRow() - 1;
        else
            row_ = endRow() - 1;
    }
}

bool TeachGrid::isMarker(const QString& text) const
{
    return text == NotApply || (layout_ != TeachGridLayout::Joystick && text == ByArc);
}

void TeachGrid::type(QChar key)
{
    if (row_ < 2 || col_ < 1 || row_ >= rowCount())
        return;
    if (oneAxisJoystick_ && col_ == 2)
        return;
    QString& text = cells_[row_][col_];
    if (isMarker(text))
        return;
    // The first key after a selection replaces the whole text, later keys add to it. The flag must
    // be dropped here, or each key would wipe the one before.
    if (cellFresh_) {
        text.clear();
        cellFresh_ = false;
    }
    const bool lastColumn = col_ == columns_ - 1;
    // Typing 0, x, 1, F in the last column builds "0x1F": the x needs a 0 before it, and a letter
    // needs the prefix.
    if (key.isDigit() || key == '-' || key == '.')
        text += key;
    else if (key == QChar(8))
        text.chop(1);
    else if (IsHexDigit(key) && (text.contains("0x") || (lastColumn && text.contains("0X"))))
        text += key;
    else if ((key == 'x' || key == 'X') && lastColumn && text.endsWith('0'))
        text += key;
}

bool TeachGrid::insertRefused(const QString& location)
{
    if (stepRows() >= TeachTableSize) {
        MsgBox(TableFullText(), MsgButtons::Ok, MsgIcon::Information, title_);
        return true;
    }
    if (firstRow() < 2) {
        MsgBox("Please specify location to insert " + location + ".", MsgButtons::Ok, MsgIcon::Information, title_);
        return true;
    }
    return false;
}

// Rows move down from the bottom up, so each is copied before it is overwritten; column 0 stays,
// which keeps the numbers in order. The row at firstRow() keeps its old texts for the caller to
// replace. The end row gets its number before the new one is added: with two steps it is row 4 and
// becomes step 3.
void TeachGrid::openRow()
{
    const int at = firstRow();
    cells_[endRow()][0] = QString::number(rowCount() - 2);
    for (int r = endRow(); r > at; --r)
        for (int c = 1; c < columns_; ++c)
            cells_[r][c] = cells_[r - 1][c];
    cells_.push_back(QStringList(columns_, QString()));
}

void TeachGrid::insert(Insert kind)
{
    const bool motion = kind == Insert::Linear || kind == Insert::Arc;
    if (kind == Insert::Arc && !hasArcColumns())
        return;
    if (insertRefused(motion ? "teach data" : kind == Insert::Output ? "output command" : "wait command"))
        return;
    const int at = firstRow();
    const QString question = motion                      ? "Are you sure to insert teach data before data #"
                             : kind == Insert::WaitInput ? "Are you sure to insert a <wait for input> command before data #"
                             : kind == Insert::WaitTime  ? "Are you sure to insert a <wait for time> command before data #"
                                                         : "Are you sure to insert a <output> command before data #";
    if (MsgBox(question + QString::number(at - 1) + " ?", MsgButtons::YesNo, MsgIcon::None, title_) != MsgResult::Yes)
        return;
    openRow();
    const int speed = speedColumn();
    const int wait = waitInputColumn();
    // Cells start as "x" and the ones to be filled in are emptied. A command row has one such
    // cell, found by the order of Insert: WaitInput, WaitTime and Output must stay in the order of
    // their columns.
    for (int c = 1; c < columns_; ++c) {
        QString text = NotApply;
        if (motion && c <= axes_)
            text = kind == Insert::Arc ? ByArc : QString();
        else if (motion && c < wait && (c >= speed || kind == Insert::Arc))
            text.clear();
        else if (!motion && c == wait + static_cast<int>(kind) - static_cast<int>(Insert::WaitInput))
            text.clear();
        cells_[at][c] = text;
    }
    if (motion) {
        select(at, 1, 2, 1);
    } else {
        const int target = wait + static_cast<int>(kind) - static_cast<int>(Insert::WaitInput);
        select(at, target, at, target);
    }
}

void TeachGrid::insertLinear()
{
    insert(Insert::Linear);
}

void TeachGrid::insertArc()
{
    insert(Insert::Arc);
}

void TeachGrid::insertWaitInput()
{
    insert(Insert::WaitInput);
}

void TeachGrid::insertWaitTime()
{
    insert(Insert::WaitTime);
}

void TeachGrid::insertOutput()
{
    insert(Insert::Output);
}

// To be asked before insertTeachStep, which tests neither the table size nor the selected row
// itself. The user has already had the message when this is false.
bool TeachGrid::joystickInsertAllowed()
{
    return !insertRefused("teach data");
}

void TeachGrid::insertTeachStep(double x, float y, bool point, const std::array<QString, 3>& rowSpeeds)
{
    const int at = firstRow();
    // Read before openRow() moves that row down. When a motion step follows, a new point keeps the
    // copy of its speeds that openRow() leaves behind; before a wait, an output or the end row it
    // takes rowSpeeds.
    const bool stepFollows = at < endRow() && cells_[at][speedColumn()] != NotApply;
    openRow();
    const int speed = speedColumn();
    if (point) {
        cells_[at][1] = Basic::DoubleText(x);
        cells_[at][2] = Basic::SingleText(y);
        if (!stepFollows)
            for (int k = 0; k < 3; ++k)
                cells_[at][speed + k] = rowSpeeds[k];
    } else {
        for (int c = 1; c < speed + 3; ++c)
            cells_[at][c].clear();
    }
    for (int c = speed + 3; c < columns_; ++c)
        cells_[at][c] = NotApply;
    select(at, 1, 2, 1);
}

void TeachGrid::copy()
{
    copyStartRow_ = firstRow();
    copyEndRow_ = lastRow();
    copyStartCol_ = firstCol();
    copyEndCol_ = lastCol();
    copyBuffer_.clear();
    // 2 stands for copy and 1 for cut, which paste() uses only to word its message; with 0 it does
    // nothing. cut() sets its 1 after this call for that reason.
    copyMode_ = 2;
    for (int r = copyStartRow_; r <= copyEndRow_; ++r)
        for (int c = copyStartCol_; c <= copyEndCol_; ++c)
            copyBuffer_ += "," + cells_[r][c];
}

void TeachGrid::cut()
{
    copy();
    copyMode_ = 1;
    for (int r = copyStartRow_; r <= copyEndRow_; ++r)
        for (int c = copyStartCol_; c <= copyEndCol_; ++c)
            if (r >= 2 && c >= 1 && cells_[r][c] != NotApply)
                cells_[r][c].clear();
}

void TeachGrid::paste()
{
    if (copyMode_ == 0)
        return;
    const int width = copyEndCol_ - copyStartCol_ + 1;
    if (lastRow() - firstRow() != copyEndRow_ - copyStartRow_ || lastCol() - firstCol() + 1 != width) {
        MsgBox(copyMode_ == 1 ? "Cut and paste are different shapes." : "Copy and paste are different shapes.",
               MsgButtons::Ok, MsgIcon::Information, title_);
        return;
    }
    for (int r = firstRow(); r <= lastRow(); ++r) {
        for (int c = firstCol(); c <= lastCol(); ++c) {
            if (r < 2 || c < 1 || cells_[r][c] == NotApply)
                continue;
            // Fields are numbered from 1, row by row: with width 3, the second cell of the second
            // row is field 5. Typed texts hold no comma, as type() does not take one, so they
            // cannot upset the numbering.
            const QString piece = CommaField((c - firstCol() + 1) + width * (r - firstRow()), copyBuffer_);
            // "x" pasted into a cell that takes a value becomes 0, so that the cell can still be
            // typed in.
            cells_[r][c] = piece == NotApply ? "0" : piece;
        }
    }
}

void TeachGrid::deleteCells()
{
    const bool joystick = layout_ == TeachGridLayout::Joystick;
    if (firstRow() >= 2 && firstCol() == 1 && lastCol() == columns_ - 1 && lastRow() < endRow()) {
        const QString question = joystick ? "Are you sure to delete selected data and associated motion parameters?"
                                          : "Are you sure to delete selected data ?";
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::None, title_) != MsgResult::Yes)
            return;
        const int removed = lastRow() - firstRow() + 1;
        // Deleting rows 3 and 4 of a grid with end row 6 moves rows 5 and 6 up to them. Column 0
        // is not moved, so the numbers stay in order, and the new end row has to lose its number.
        for (int r = firstRow(); r + removed <= endRow(); ++r)
            for (int c = 1; c < columns_; ++c)
                cells_[r][c] = cells_[r + removed][c];
        cells_.resize(cells_.size() - removed);
        cells_[endRow()][0].clear();
        cells_[endRow()][columns_ - 1].clear();
        rowSel_ = 2;
        colSel_ = 1;
        // row_ is left on a heading row, so keys do nothing until a new cell is selected.
        row_ = 1;
        col_ = 1;
        cellFresh_ = true;
        return;
    }
    if (joystick && lastRow() == endRow()) {
        MsgBox("No data to delete?");
        return;
    }
    for (int r = std::max(firstRow(), 2); r <= lastRow(); ++r)
        for (int c = std::max(firstCol(), 1); c <= lastCol(); ++c)
            cells_[r][c].clear();
}

void TeachGrid::refuseAt(int r, int c, const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, title_);
    select(r, c, r, c);
}

bool TeachGrid::writeBack(TeachState& teach)
{
    const int speed = speedColumn();
    const int wait = waitInputColumn();
    // The checks run over all step rows before anything is stored, so a refused value leaves the
    // TeachState as it was.
    for (int r = 2; r < endRow(); ++r) {
        const QStringList& texts = cells_[r];
        const QString step = texts[0];
        const double waitInput = WholeValue(texts[wait]);
        const double waitTime = WholeValue(texts[wait + 1]);
        const double output = OutputValue(texts[wait + 2]);
        const bool fits[3] = {waitInput >= -8 && waitInput <= 8, waitTime >= 0 && waitTime <= 32767,
                              OutputFits(output)};
        for (int k = 0; k < 3; ++k) {
            if (!fits[k]) {
                refuseAt(r, wait + k,
                         "Value out of range in data #" + step + ", " + cells_[0][wait + k] + " !!!");
                return false;
            }
        }
        // A command row whose value is 0 would be stored with nothing to tell it from a motion
        // step. The cell selected is the first one not marked "x", where the value belongs.
        if (texts[speed] == NotApply && waitInput == 0 && waitTime == 0 && output == 0) {
            int at = wait;
            for (int k = 0; k < 3; ++k) {
                if (texts[wait + k] != NotApply) {
                    at = wait + k;
                    break;
                }
            }
            refuseAt(r, at, "Please specify wait or output value for data #" + step + " !!!");
            return false;
        }
        if (hasArcColumns() && texts[1] == ByArc) {
            const int radius = radiusColumn();
            // stepText() knows an arc only by a value other than 0 here, so an arc with three
            // zeros would come back as a line.
            if (CellValue(texts[radius]) == 0 && CellValue(texts[radius + 1]) == 0
                && CellValue(texts[radius + 2]) == 0) {
                refuseAt(r, radius, "Please specify radius and angles for data #" + step + " !!!");
                return false;
            }
        }
    }

    for (int r = 2; r < endRow(); ++r) {
        const QStringList& texts = cells_[r];
        // Step number 1 is entry 0. Values that have no column in this layout keep what the entry
        // held.
        TeachStep& entry = teach.TeachSteps[texts[0].toInt() - 1];
        for (int k = 0; k < axes_; ++k)
            entry.Pos[k] = static_cast<float>(CellValue(texts[k + 1]));
        if (hasArcColumns()) {
            const int radius = radiusColumn();
            entry.ArcRadius = static_cast<float>(CellValue(texts[radius]));
            entry.ArcStart = static_cast<float>(CellValue(texts[radius + 1]));
            entry.ArcSweep = static_cast<float>(CellValue(texts[radius + 2]));
        }
        entry.Speed = static_cast<float>(CellValue(texts[speed]));
        entry.Accel = static_cast<float>(CellValue(texts[speed + 1]));
        entry.Decel = static_cast<float>(CellValue(texts[speed + 2]));
        entry.WaitInput = Basic::CInt(WholeValue(texts[wait]));
        entry.WaitTime = Basic::CInt(WholeValue(texts[wait + 1]));
        entry.Output = Basic::CInt(OutputValue(texts[wait + 2]));
    }
    teach.TeachStepCount = static_cast<int16_t>(stepRows());
    return true;
}
