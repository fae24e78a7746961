/*
 * Edits the electronic CAM table in a grid with one row per point and one column per slave. The
 * constructor fills the grid from the table text in Cam(), and the event filter does the typing
 * because the table's own editors are switched off. Copy, paste and clear work on the selected
 * block through a buffer private to the dialog. Only DONE writes the table and its slave letters
 * back to Cam(). Unloading hands control back to the definition dialog if that is loaded.
 */
#include "instructions/motion/dialogs/frmProgCAMdat.h"

#include "core/platform/Twips.h"
#include "core/state/AppState.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/CamDefinition.h"
#include "instructions/motion/CamState.h"
#include "instructions/motion/MotionText.h"
#include "instructions/motion/dialogs/frmProgMotCAM1.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The pieces of a block text: each piece follows its separator, so a
// separator at the end starts no piece of its own.
QStringList pieces(const QString& text, QChar separator)
{
    // "1\t2\t" splits into "1", "2" and an empty end, which is dropped. Only one end piece goes,
    // so "1\t\t" keeps its empty second cell. Empty text still gives one empty piece.
    QStringList parts = text.split(separator);
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

}  // namespace

frmProgCAMdat::frmProgCAMdat(ProgramModel& model, int points)
    : InstructionDialog(QStringLiteral("frmProgCAMdat"), QStringLiteral("Electronic CAM Data"), {4896, 3228},
                        QStringLiteral("Electronic CAM Data - Message"), model)
    , slaves_(Cam().CamSlaveAxes)
{
    // The definition dialog below still edits the statement it was opened for.
    setUnloadKeeps(KeepEditModes | KeepActiveFormName);
    // Two rows more than `points`: one for the header and one because points count from 0. With 4
    // points there are 6 rows, the header and points 0 to 4.
    gridECAM_ = new QTableWidget(points + 2, int(slaves_.size()) + 1, this);
    gridECAM_->setObjectName(QStringLiteral("gridECAM"));
    PlaceTwips(gridECAM_, 120, 120, 3360, 2940);
    gridECAM_->horizontalHeader()->hide();
    gridECAM_->verticalHeader()->hide();
    gridECAM_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridECAM_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // With the edit triggers off, the table accepts no typing itself; eventFilter below receives
    // its keys first.
    gridECAM_->installEventFilter(this);
    gridECAM_->setColumnWidth(0, TwipsToPixels(600));
    for (int column = 1; column <= slaves_.size(); ++column)
        gridECAM_->setColumnWidth(column, TwipsToPixels(900));

    // The header row and the point column are fixed: they take no selection.
    const auto fixed = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        gridECAM_->setItem(row, column, item);
    };
    fixed(0, 0, QStringLiteral("  Data"));
    for (int k = 0; k < slaves_.size(); ++k) {
        const QString letter(slaves_.at(k));
        fixed(0, k + 1,
              QLatin1String("    ") + letter + QLatin1String(" (")
                  + AxisMoveText::UnitName(MotionText::AxisOfLetter(letter)) + u')');
    }
    for (int row = 1; row <= points + 1; ++row) {
        fixed(row, 0, QStringLiteral("%1").arg(row - 1, 6));
        for (int column = 1; column <= slaves_.size(); ++column)
            setCellText(row, column, QString());
    }

    // Each slave column takes the cells its letter had in the table.
    const ElectronicCamState& cam = Cam();
    // Columns are matched by slave letter, not by place. If the table was stored for "AB" and the
    // slaves are now "BC", B takes the stored second column and C stays empty.
    const QList<QStringList> cells = CamDefinition::TableCells(cam.CamTableText);
    for (int k = 0; k < slaves_.size(); ++k) {
        const qsizetype source = cam.CamTableSlaves.indexOf(slaves_.at(k));
        if (source < 0)
            continue;
        // Stops at the shorter of grid and stored table: missing points stay empty, surplus ones
        // are not shown. `value` gives an empty text where a stored row is too short.
        for (int point = 0; point <= points && point < cells.size(); ++point)
            setCellText(point + 1, k + 1, cells.at(point).value(source));
    }

    const QStringList names = {QStringLiteral("btnCopy"), QStringLiteral("btnPaste"), QStringLiteral("btnClear")};
    const QStringList captions = {QStringLiteral("CO&PY"), QStringLiteral("PA&STE"), QStringLiteral("C&LEAR")};
    const std::array<void (frmProgCAMdat::*)(), 3> handlers = {&frmProgCAMdat::btnCopy_Click,
                                                               &frmProgCAMdat::btnPaste_Click,
                                                               &frmProgCAMdat::btnClear_Click};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions.at(i), this);
        button->setObjectName(names.at(i));
        PlaceTwips(button, 3600, 120 + i * 480, 1170, 375);
        connect(button, &QPushButton::clicked, this, handlers[std::size_t(i)]);
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 3600, 1560, 1170, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3600, 2040, 1170, 375);
    addHelpButton(3600, 2520, 1170, 375);
    // The first data cell becomes current, so typing has a target at once.
    gridECAM_->setCurrentCell(1, 1);
}

QString frmProgCAMdat::cellText(int row, int column) const
{
    const QTableWidgetItem* item = gridECAM_->item(row, column);
    return item ? item->text() : QString();
}

void frmProgCAMdat::setCellText(int row, int column, const QString& text)
{
    QTableWidgetItem* item = gridECAM_->item(row, column);
    // Items are made on first use and centred then; later calls change only the text.
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        gridECAM_->setItem(row, column, item);
    }
    item->setText(text);
}

frmProgCAMdat::Block frmProgCAMdat::selectedBlock() const
{
    const QList<QTableWidgetSelectionRange> ranges = gridECAM_->selectedRanges();
    // With nothing selected the bottom lies above the top, so the copy, clear and paste loops do
    // nothing.
    if (ranges.isEmpty())
        return {1, 1, 0, 0};
    const QTableWidgetSelectionRange& range = ranges.first();
    // Row 0 and column 0 are clipped off, so a block never reaches the header or the point
    // numbers. The selection mode is contiguous, so the first range is enough.
    return {qMax(1, range.topRow()), qMax(1, range.leftColumn()), range.bottomRow(), range.rightColumn()};
}

void frmProgCAMdat::setBlockText(const Block& block, const QString& text)
{
    const QStringList rows = pieces(text, u'\r');
    // The text is clipped to the block and not repeated to fill it. Two copied rows pasted into a
    // selection of three leave the third unchanged; a single selected cell takes just the first
    // value.
    for (int r = 0; r < rows.size() && block.top + r <= block.bottom; ++r) {
        const QStringList cells = pieces(rows.at(r), u'\t');
        for (int c = 0; c < cells.size() && block.left + c <= block.right; ++c)
            setCellText(block.top + r, block.left + c, cells.at(c));
    }
}

bool frmProgCAMdat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridECAM_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = gridECAM_->currentRow();
        const int column = gridECAM_->currentColumn();
        const bool dataCell = row >= 1 && column >= 1;
        if (key->key() == Qt::Key_Backspace) {
            // `chopped` needs a length no greater than the text, hence the minimum with the size:
            // an empty cell stays empty.
            if (dataCell)
                setCellText(row, column, cellText(row, column).chopped(qMin<qsizetype>(1, cellText(row, column).size())));
            return true;
        }
        const QString typed = key->text();
        // Printable keys are consumed even when refused, which also keeps the table's keyboard
        // search from moving the current cell. Arrows, Enter and the like carry no printable text
        // and go on to the base class.
        if (!typed.isEmpty() && typed.at(0).isPrint()) {
            const QChar c = typed.at(0);
            // Characters are filtered one at a time and appended at the end; the cell as a whole
            // is not tested as a number, so "1-2" can be typed.
            if (dataCell && (c.isDigit() || c == u'-' || c == u'.'))
                setCellText(row, column, cellText(row, column) + c);
            return true;
        }
    }
    return InstructionDialog::eventFilter(watched, event);
}

void frmProgCAMdat::btnCopy_Click()
{
    const Block block = selectedBlock();
    copyBuffer_.clear();
    for (int row = block.top; row <= block.bottom; ++row) {
        // Each cell ends with a tab and each row with a carriage return, the form that `pieces`
        // takes apart. A block of 1, 2 over 3, 4 becomes "1\t2\t\r3\t4\t\r".
        for (int column = block.left; column <= block.right; ++column)
            copyBuffer_ += cellText(row, column) + u'\t';
        copyBuffer_ += u'\r';
    }
}

void frmProgCAMdat::btnPaste_Click()
{
    setBlockText(selectedBlock(), copyBuffer_);
}

void frmProgCAMdat::btnClear_Click()
{
    const Block block = selectedBlock();
    for (int row = block.top; row <= block.bottom; ++row)
        for (int column = block.left; column <= block.right; ++column)
            setCellText(row, column, QString());
}

void frmProgCAMdat::btnDone_Click()
{
    QList<QStringList> cells;
    // Starts at row 1 to leave out the header, so entry 0 of `cells` is point 0, as the
    // constructor expects when it reads the table back.
    for (int row = 1; row < gridECAM_->rowCount(); ++row) {
        QStringList cellsOfRow;
        for (int column = 1; column <= slaves_.size(); ++column)
            cellsOfRow.append(cellText(row, column));
        cells.append(cellsOfRow);
    }
    ElectronicCamState& cam = Cam();
    cam.CamTableText = CamDefinition::TableText(cells);
    // The letters must be stored together with the text, because the constructor uses them to find
    // each slave's column.
    cam.CamTableSlaves = slaves_;
    close();
}

void frmProgCAMdat::Form_Unload()
{
    // Nothing is done when no definition dialog is loaded. The active form name is written after
    // the show, so the definition dialog's name is the one that remains.
    if (frmProgMotCAM1* definition = frmProgMotCAM1::Loaded()) {
        definition->setEnabled(true);
        ShowInstructionDialog(definition);
        App().ActiveFormName = definition->objectName();
    }
}
