/*
 * Edits which channels the scope records, at what rate and with how many samples, for both the
 * scope and the manual tuning flavour. Channels and rate go into the shared ScopeSlot as soon as
 * they are changed, and the list's length and selected row live in App(). The samples of all
 * channels share one limit, so each change to the list also moves the highest sample count
 * allowed. DONE applies the count to the owner's graph and stores it; any other close gives the
 * owner panel its earlier look back.
 */
#include "scope/frmScope.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/shell/ClickLabel.h"
#include "core/shell/ControlNames.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "scope/ToolWindowUnload.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeSetup.h"

#include <QCloseEvent>

#include <climits>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString MessageTitle = "Scope Setup Message";

// Fixes the height to a number of rows: with a font height of 16 and a frame of 1, eight rows take
// 8 * 18 + 2 + 2 = 148 pixels.
QListWidget* list(const QString& name, const QStringList& items, int rows, QWidget* parent)
{
    auto* result = new QListWidget(parent);
    result->setObjectName(name);
    result->addItems(items);
    const int rowHeight = result->fontMetrics().height() + 2;
    result->setFixedHeight(rows * rowHeight + 2 * result->frameWidth() + 2);
    return result;
}

// Red is in the lowest byte, then green, then blue: 0x0080FF becomes rgb(255, 128, 0). The shifts
// bind tighter than the masks, so no brackets are needed.
QString boxStyle(uint32_t colour)
{
    return QString("background-color: rgb(%1, %2, %3);")
        .arg(colour & 0xff)
        .arg(colour >> 8 & 0xff)
        .arg(colour >> 16 & 0xff);
}

// Splits the shared value limit between the channels. The division rounds down, so count times the
// result stays within the limit; an empty list may use all of it and avoids a division by zero.
int maxSamplesFor(int count)
{
    return count > 0 ? MaxScopeValues / count : MaxScopeValues;
}

} // namespace

// Returns at once with the owner's window disabled; closeEvent enables it again. The dialog
// deletes itself on closing, so callers must not hold on to the pointer.
frmScope* frmScope::Open(ScopeFlavour flavour, ScopePanel* owner, QWidget* ownerWindow,
                         const ScopePanel::Look& ownerLook)
{
    ownerWindow->setEnabled(false);
    auto* dialog = new frmScope(flavour, owner, ownerWindow, ownerLook);
    dialog->Form_Load();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

frmScope::frmScope(ScopeFlavour flavour, ScopePanel* owner, QWidget* ownerWindow, const ScopePanel::Look& ownerLook)
    : CoreDialog(flavour == ScopeFlavour::Manual ? "frmTuneScopeSetup" : "frmScope", TheFrame()->FrameWindow())
    , flavour_(flavour)
    , owner_(owner)
    , ownerWindow_(ownerWindow)
    , ownerLook_(ownerLook)
{
    setWindowTitle(manual() ? "Manual Tuning - Scope Setup" : "Scope Setup");
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
}

// Builds the controls and connects them before Form_Load sets any values, so the rows and values
// chosen there already pass through the handlers at the end.
void frmScope::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    scopeFrame_ = new QGroupBox(this);
    scopeFrame_->setObjectName("scopeFrame");
    // A plain group box has no click signal of its own, so eventFilter watches for the mouse
    // press.
    scopeFrame_->installEventFilter(this);
    auto* grid = new QGridLayout(scopeFrame_);

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel("Axis", scopeFrame_), 0, 0);
    axisList_ = list("axisList", {"X", "Y", "Z", "W"}, 4, scopeFrame_);
    axisList_->setFixedWidth(40);
    // The axis list is shorter than the lists beside it; all four start at one top.
    choices->addWidget(axisList_, 1, 0, Qt::AlignTop);
    choices->addWidget(new QLabel("Data Type", scopeFrame_), 0, 1);
    dataType_ = list("dataType", DataTypeList(flavour_), 8, scopeFrame_);
    dataType_->setFixedWidth(dataType_->fontMetrics().horizontalAdvance("2nd Encoder  Position") + 30);
    choices->addWidget(dataType_, 1, 1);
    choices->addWidget(new QLabel("Color", scopeFrame_), 0, 2);
    QStringList colours;
    // The row number is the colour's key: PenColourOf names it here and PenColorValue turns the
    // chosen row into the pen colour.
    for (int row = 0; row < PenColorCount; ++row)
        colours << PenColourOf(row).name;
    colorList_ = list("colorList", colours, 8, scopeFrame_);
    colorList_->setFixedWidth(colorList_->fontMetrics().horizontalAdvance("Light Magenta") + 30);
    choices->addWidget(colorList_, 1, 2);
    choices->addWidget(new QLabel("Rate", scopeFrame_), 0, 3);
    sRate_ = list("sRate", RateList(), 8, scopeFrame_);
    sRate_->setFixedWidth(sRate_->fontMetrics().horizontalAdvance("256 ms") + 30);
    choices->addWidget(sRate_, 1, 3);
    grid->addLayout(choices, 0, 0, 1, 2);

    auto* samples = new QHBoxLayout;
    samples->addWidget(new QLabel("Samples", scopeFrame_));
    txtSamples_ = new QLineEdit(scopeFrame_);
    txtSamples_->setObjectName("txtSamples");
    txtSamples_->setFixedWidth(56);
    txtSamples_->installEventFilter(this);
    samples->addWidget(txtSamples_);
    scrlSamples_ = new QScrollBar(Qt::Horizontal, scopeFrame_);
    scrlSamples_->setObjectName("scrlSamples");
    // This is the widest range; adding channels lowers the maximum to each channel's share.
    scrlSamples_->setRange(MinScopeSamples, MaxScopeValues);
    scrlSamples_->setSingleStep(1);
    scrlSamples_->setPageStep(10);
    scrlSamples_->setMinimumWidth(200);
    samples->addWidget(scrlSamples_, 1);
    grid->addLayout(samples, 1, 0, 1, 2);

    auto* rows = new QGridLayout;
    for (int row = 0; row < MaxScopeChannels; ++row) {
        dataLabel_[row] = new ClickLabel(IndexedName("dataLabel", row), "Data # " + QString::number(row + 1), scopeFrame_);
        dataBox_[row] = new QFrame(scopeFrame_);
        dataBox_[row]->setObjectName(IndexedName("dataBox", row));
        dataBox_[row]->setFrameShape(QFrame::Box);
        dataBox_[row]->setFixedSize(16, 12);
        dataBox_[row]->hide();
        dataTypeLbl_[row] = new ClickLabel(IndexedName("dataTypeLbl", row), QString(), scopeFrame_);
        dataTypeLbl_[row]->setTextFormat(Qt::PlainText);
        dataTypeLbl_[row]->setMinimumWidth(
            dataTypeLbl_[row]->fontMetrics().horizontalAdvance("2nd Encoder  Position of Axis W") + 8);
        rows->addWidget(dataLabel_[row], row, 0);
        rows->addWidget(dataBox_[row], row, 1);
        rows->addWidget(dataTypeLbl_[row], row, 2);
        connect(dataLabel_[row], &ClickLabel::clicked, this, [this, row] { dataLabel_Click(row); });
        connect(dataTypeLbl_[row], &ClickLabel::clicked, this, [this, row] { dataTypeLbl_Click(row); });
    }
    grid->addLayout(rows, 2, 0);

    auto* listButtons = new QVBoxLayout;
    const char* captions[3] = {"&ADDTO LIST", "&REMOVE FROM LIST", "RESET &LIST"};
    for (int index = 0; index < 3; ++index) {
        QPushButton* control = NamedButton(captions[index], IndexedName("DAQcontrol", index), scopeFrame_);
        listButtons->addWidget(control);
        connect(control, &QPushButton::clicked, this, [this, index] { DAQcontrol_Click(index); });
    }
    grid->addLayout(listButtons, 2, 1);
    layout->addWidget(scopeFrame_);

    auto* buttons = new QHBoxLayout;
    QPushButton* done = NamedButton("&DONE", "btnDone", this);
    QPushButton* cancel = NamedButton("&CANCEL", "btnCancel", this);
    QPushButton* help = NamedButton("&HELP", "btnHelp", this);
    buttons->addStretch();
    for (QPushButton* control : {done, cancel, help})
        buttons->addWidget(control);
    layout->addLayout(buttons);
    connect(done, &QPushButton::clicked, this, &frmScope::btnDone_Click);
    connect(cancel, &QPushButton::clicked, this, &frmScope::btnCancel_Click);
    connect(help, &QPushButton::clicked, this, &frmScope::btnHelp_Click);

    // The stored rate counts from 1, so row 7 is kept as 8. It changes with the row and does not
    // wait for DONE. A row of -1 means no current row and is ignored.
    connect(sRate_, &QListWidget::currentRowChanged, this, [](int row) {
        if (row >= 0)
            Scope().ScopeRate = row + 1;
    });
    connect(colorList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            penColor_ = PenColorValue(row);
    });
    // The text follows the scroll bar, but valueChanged is not emitted when the value stays the
    // same. Code that sets the bar therefore also writes the text where it must be right.
    connect(scrlSamples_, &QScrollBar::valueChanged, this,
            [this](int value) { txtSamples_->setText(QString::number(value)); });
}

// Shows the stored setup if the first channel has an operand, otherwise fills in defaults for the
// flavour. The starting data type, axis and colour are the same in both cases.
void frmScope::Form_Load()
{
    InitHelp(this);
    App().ActiveFormName = objectName();
    adjustSize();
    CenterForm(this);
    scopeFrame_->setTitle(" Scope 1");
    ScopeSlot& slot = Scope();
    if (!slot.ScopeChannels[0].Operand.isEmpty()) {
        sRate_->setCurrentRow(slot.ScopeRate - 1);
        txtSamples_->setText(QString::number(slot.ScopeSamples));
        scrlSamples_->setValue(slot.ScopeSamples);
        for (int row = 0; row < MaxScopeChannels; ++row)
            if (!slot.ScopeChannels[row].Operand.isEmpty()) {
                showRow(row);
                // The last filled row decides the count: channels in rows 0 to 2 give 3.
                App().ScopeSetCount = row + 1;
            }
    } else {
        const int samples = manual() ? 100 : 200;
        // Selecting the row also stores the rate through the signal: 5 for manual tuning, 8 for
        // the scope.
        sRate_->setCurrentRow(manual() ? 4 : 7);
        txtSamples_->setText(QString::number(samples));
        scrlSamples_->setValue(samples);
        slot.ScopeSamples = samples;
    }
    dataType_->setCurrentRow(1);
    axisList_->setCurrentRow(0);
    colorList_->setCurrentRow(0);
    // Set directly as well, because the list sends no signal if row 0 was already current.
    penColor_ = PenColorValue(0);
    txtSamples_->setCursorPosition(int(txtSamples_->text().size()));
}

// Takes 0 to 3 for X, Y, Z and W; any other number leaves the selection as it is.
void frmScope::SelectAxis(int axis)
{
    if (axis >= 0 && axis < 4)
        axisList_->setCurrentRow(axis);
}

void frmScope::message(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, MessageTitle);
}

// Quotes the sample count from the text field, so callers must build this message before they
// overwrite the field with the maximum.
QString frmScope::tooManyText(int count, int max) const
{
    return "Too many samples - " + QString::number(count) + " set(s) of data x " + txtSamples_->text()
        + " points each!!!\r\n\r\nMaximum samples are " + QString::number(max) + ".";
}

// Redraws one row from the slot, so the channel has to be stored there first.
void frmScope::showRow(int row)
{
    const ScopeChannel& channel = Scope().ScopeChannels[row];
    dataTypeLbl_[row]->setText(ChannelDescription(channel, flavour_));
    dataBox_[row]->setStyleSheet(boxStyle(channel.PenColor));
    dataBox_[row]->show();
}

// An empty operand is what marks a row as free, both here and when a window loads the setup.
void frmScope::clearRow(int row)
{
    Scope().ScopeChannels[row] = ScopeChannel{};
    dataTypeLbl_[row]->clear();
    dataBox_[row]->hide();
}

// Grey marks the selected row. This changes the look and its flag but not App().ScopeSelRow, which
// the callers must keep in step.
void frmScope::setGreyed(int row, bool greyed)
{
    greyed_[row] = greyed;
    dataTypeLbl_[row]->setStyleSheet(greyed ? "color: gray;" : "");
}

void frmScope::DAQcontrol_Click(int Index)
{
    switch (Index) {
    case 0:
        addToList();
        break;
    case 1:
        removeFromList();
        break;
    case 2:
        resetList();
        break;
    default:
        break;
    }
}

// Appends the chosen data to the end of the list, then checks that the current sample count still
// fits with one channel more.
void frmScope::addToList()
{
    int& count = App().ScopeSetCount;
    if (count > 3) {
        message(manual() ? "Scope 1: Maximum 4 data acquisition !!!" : "Collect maximum 4 data !!!");
        return;
    }
    // The count is also the first free row: with two channels, the new one goes into row 2 and the
    // count becomes 3.
    const int row = count;
    const int type = std::max(0, dataType_->currentRow());
    const QString axis = axisList_->currentItem() ? axisList_->currentItem()->text() : "X";
    // The operand is the data type's code followed by the axis letter. Missing selections fall
    // back to row 0 and axis X.
    Scope().ScopeChannels[row] = ScopeChannel{DataTypeCode(type) + axis, type, penColor_,
                                              std::max(0, colorList_->currentRow())};
    showRow(row);
    ++count;
    const int max = maxSamplesFor(count);
    // One channel using the whole limit no longer fits once a second is added; both are then cut
    // to half of it.
    if (scrlSamples_->value() * count > MaxScopeValues) {
        message((manual() ? "Scope 1: \r\n" : "") + tooManyText(count, max));
        txtSamples_->setText(QString::number(max));
        scrlSamples_->setValue(max);
        owner_->Graph().NumPoints = max;
    }
    // Must follow the check above: lowering the maximum first would clamp the bar's value, and the
    // excess would go unnoticed.
    scrlSamples_->setMaximum(max);
}

// Removes the selected channel and moves the later ones up, so the filled rows stay without gaps
// from row 0.
void frmScope::removeFromList()
{
    int& count = App().ScopeSetCount;
    int& selected = App().ScopeSelRow;
    if (count == 0) {
        message(manual() ? "Scope setup: No data to be removed from acquisition list !!!" : "No data in data list !!!");
        return;
    }
    if (selected < 0) {
        message(manual() ? "Scope setup: Please first select data in data list to remove !!!"
                         : "Please first specify datum from data list to remove !!!");
        return;
    }
    ScopeSlot& slot = Scope();
    // With four channels and row 1 selected, rows 2 and 3 move to 1 and 2, and row 3 is cleared
    // afterwards.
    for (int row = selected; row + 1 < count && row + 1 < MaxScopeChannels; ++row) {
        slot.ScopeChannels[row] = slot.ScopeChannels[row + 1];
        showRow(row);
    }
    // The grey belongs to the row and does not move with the channels, so it is taken off the
    // position that was selected.
    setGreyed(std::min(selected, MaxScopeChannels - 1), false);
    // Once lowered, the count is the index of the row just vacated, which is the one to clear.
    --count;
    clearRow(count);
    selected = -1;
    if (count > 0) {
        owner_->Graph().NumSets = count;
        scrlSamples_->setMaximum(maxSamplesFor(count));
    }
}

void frmScope::resetList()
{
    App().ScopeSetCount = 0;
    for (int row = 0; row < MaxScopeChannels; ++row)
        clearRow(row);
}

// Selects the clicked row and leaves it selected on a second click, unlike dataLabel_Click. Rows
// beyond the count are empty and cannot be selected.
void frmScope::dataTypeLbl_Click(int Index)
{
    if (Index >= App().ScopeSetCount)
        return;
    for (int row = 0; row < MaxScopeChannels; ++row)
        if (manual() || row < App().ScopeSetCount)
            setGreyed(row, false);
    setGreyed(Index, true);
    App().ScopeSelRow = Index;
}

// Toggles the row: a first click selects it, a second one sets the selection back to -1. Manual
// tuning does not use these labels for selecting.
void frmScope::dataLabel_Click(int Index)
{
    if (manual() || Index >= App().ScopeSetCount)
        return;
    for (int row = 0; row < App().ScopeSetCount; ++row)
        if (row != Index)
            setGreyed(row, false);
    const bool greyNow = !greyed_[Index];
    setGreyed(Index, greyNow);
    App().ScopeSelRow = greyNow ? Index : -1;
}

// A press on the frame itself drops the selection, except in manual tuning.
void frmScope::scopeFrame_Click()
{
    if (manual())
        return;
    for (int row = 0; row < MaxScopeChannels; ++row)
        setGreyed(row, false);
    App().ScopeSelRow = -1;
}

void frmScope::txtSamples_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        applySampleCount();
}

// Brings the typed sample count into range, then passes it to the graph and the scroll bar. Enter
// in the field and DONE both come through here.
void frmScope::applySampleCount()
{
    const int count = App().ScopeSetCount;
    const double typed = Basic::Val(txtSamples_->text());
    // Converting a double outside the range of int is undefined in C++, so it is limited first:
    // 3000000000 becomes 2147483647 and is then caught as too many.
    int value = typed > 2147483647.0 ? 2147483647 : typed < -2147483648.0 ? INT_MIN : int(typed);
    const int max = maxSamplesFor(count);
    PlotData& graph = owner_->Graph();
    if (value > max) {
        message("Scope 1: \r\n" + tooManyText(count, max));
        value = max;
        txtSamples_->setText(QString::number(max));
        // The maximum is set before the value, since the bar would clamp the value to an older,
        // lower maximum.
        scrlSamples_->setMaximum(max);
        scrlSamples_->setValue(max);
        graph.NumPoints = max;
    } else if (value < MinScopeSamples) {
        message("Minimum 2 samples for data acquisition !!!");
        txtSamples_->setText("2");
        value = MinScopeSamples;
    }
    if (manual())
        Scope().TuneSamples = value;
    graph.NumPoints = value;
    graph.TickEvery = TickEveryFor(value);
    owner_->DrawGraph();
    // Reads the field again, so 12.7 sets the bar to 12. btnDone_Click stores the bar's value and
    // relies on this.
    scrlSamples_->setValue(int(Basic::Val(txtSamples_->text())));
}

// The order matters: the set count is in place before the legend and graph are drawn, and
// applySampleCount updates the scroll bar before its value is stored. Setting done_ before close
// keeps closeEvent from restoring the old look. With an empty list the dialog stays open.
void frmScope::btnDone_Click()
{
    const int count = App().ScopeSetCount;
    if (count < 1) {
        message("No data are selected.\r\nPlease select data type for acquisition.");
        return;
    }
    owner_->Graph().NumSets = count;
    owner_->ShowLegend();
    applySampleCount();
    Scope().ScopeSamples = scrlSamples_->value();
    done_ = true;
    close();
}

// Leaves done_ false, which makes closeEvent restore the owner's look.
void frmScope::btnCancel_Click()
{
    close();
}

// Opens help and leaves the dialog open, so the setup can go on.
void frmScope::btnHelp_Click()
{
    HelpContext(manual() ? 2710 : 2020);
}

// Owner panel and owner window are tested separately, as either may be gone. Besides being
// enabled, the window gets its name back as the active form.
void frmScope::closeEvent(QCloseEvent* event)
{
    if (owner_ && !done_)
        owner_->RestoreLook(ownerLook_);
    if (ownerWindow_) {
        ownerWindow_->setEnabled(true);
        ownerWindow_->raise();
        App().ActiveFormName = ownerWindow_->objectName();
    }
    ToolWindowUnload();
    event->accept();
}

bool frmScope::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not consumed and goes on to the base class.
    if (watched == scopeFrame_ && event->type() == QEvent::MouseButtonPress)
        scopeFrame_Click();
    if (watched == txtSamples_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtSamples_KeyPress(13);
            // Consumes the key, because a dialog would otherwise take Enter as a press of its
            // default button. Both Enter keys arrive as 13.
            return true;
        }
    }
    return CoreDialog::eventFilter(watched, event);
}
