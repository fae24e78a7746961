/*
 * Asks when the recording should start and puts the answer into the shared ScopeSlot. Open
 * disables the owner, and closeEvent enables it again whichever way the dialog goes. The radio
 * buttons set option_, which start turns into a trigger kind and a code before downloading the
 * recording program. The flag handled_ tells closeEvent whether a button has already settled the
 * trigger; if not, the close counts as a cancel.
 */
#include "scope/frmDatCollect.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/shell/ControlNames.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeLink.h"
#include "tools/scope/ScopeSetup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sizes the list for about three rows: a font height of 16 gives 3 * 18 + 4 = 58 pixels. The width
// is measured on "HIGH", so the input list and the level list come out equally wide.
QListWidget* list(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* result = new QListWidget(parent);
    result->setObjectName(name);
    result->addItems(items);
    result->setFixedSize(result->fontMetrics().horizontalAdvance("HIGH") + 30,
                         3 * (result->fontMetrics().height() + 2) + 4);
    return result;
}

} // namespace

// The dialog deletes itself on closing, so the returned pointer must not be kept beyond that. The
// call returns at once; the owner stays disabled until closeEvent.
frmDatCollect* frmDatCollect::Open(QWidget* owner)
{
    owner->setEnabled(false);
    auto* dialog = new frmDatCollect(owner);
    dialog->Form_Load();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

frmDatCollect::frmDatCollect(QWidget* owner)
    : CoreDialog("frmDatCollect", TheFrame()->FrameWindow())
    , owner_(owner)
{
    setWindowTitle("Scope - Collect Data");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QGroupBox(" Data Collection Trigger Type ", this);
    auto* grid = new QGridLayout(frame);
    const char* captions[3] = {"When Input", "After", "Right Now"};
    // The index becomes option_, which start compares with the trigger constants and stores as
    // ScopeTrigger, so the captions must keep the order of those constants.
    for (int index = 0; index < 3; ++index) {
        optWait_[index] = new QRadioButton(captions[index], frame);
        optWait_[index]->setObjectName(IndexedName("optWait", index));
        grid->addWidget(optWait_[index], index, 0);
        connect(optWait_[index], &QRadioButton::clicked, this, [this, index] { optWait_Click(index); });
    }
    QStringList inputs;
    for (int input = 1; input <= 8; ++input)
        inputs << "#" + QString::number(input);
    inList_ = list("inList", inputs, frame);
    grid->addWidget(inList_, 0, 1);
    grid->addWidget(new QLabel("Goes", frame), 0, 2);
    inStatus_ = list("inStatus", {"LOW", "HIGH"}, frame);
    grid->addWidget(inStatus_, 0, 3);
    txtTime_ = new QLineEdit(frame);
    txtTime_->setObjectName("txtTime");
    txtTime_->setFixedWidth(80);
    grid->addWidget(txtTime_, 1, 1);
    grid->addWidget(new QLabel("ms", frame), 1, 2);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    const char* buttonCaptions[3] = {"&START", "&CANCEL", "&HELP"};
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(buttonCaptions[index], this);
        button->setObjectName(IndexedName("cmdBtn", index));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdBtn_Click(index); });
    }
    layout->addLayout(buttons);
}

void frmDatCollect::Form_Load()
{
    adjustSize();
    CenterForm(this);
    InitHelp(this);
    App().ActiveFormName = "frmDatCollect";
    optWait_[0]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to set option_ and
    // enable the matching fields.
    optWait_Click(0);
    inList_->setCurrentRow(0);
    inStatus_->setCurrentRow(0);
}

void frmDatCollect::optWait_Click(int Index)
{
    option_ = Index;
    inList_->setEnabled(Index == 0);
    inStatus_->setEnabled(Index == 0);
    txtTime_->setEnabled(Index == 1);
}

void frmDatCollect::cmdBtn_Click(int Index)
{
    switch (Index) {
    case 0:
        start();
        break;
    case 1:
        // The trigger is settled here, and handled_ tells closeEvent to leave it alone.
        Scope().ScopeTrigger = TriggerCancelled;
        handled_ = true;
        close();
        break;
    case 2:
        // HELP leaves the trigger as it was and closes, as the other two do.
        handled_ = true;
        close();
        break;
    default:
        break;
    }
}

// Checks the input before touching the slot, so a refused time leaves the old trigger in place and
// the dialog open. Trigger and code are stored before DownloadRecProg is called, and handled_ is
// set before close, which would otherwise cancel the new trigger.
void frmDatCollect::start()
{
    ScopeSlot& slot = Scope();
    // Stays empty for "Right Now", which needs neither a time nor an input.
    QString code;
    if (option_ == TriggerAfterTime) {
        // Only the number typed goes to the controller, cut to whole ms.
        const double typed = std::floor(Basic::Val(txtTime_->text()));
        // Written as a negated range test so that a value that is not a number is refused too. It
        // also bounds the value before the cast to an integer.
        if (!(typed >= 0 && typed <= double(MaxTriggerTime))) {
            MsgBox("Please enter a time from 0 to 2000000000 ms !!!", MsgButtons::Ok, MsgIcon::Information,
                   "Data Acquisition Message");
            return;
        }
        code = TimeTriggerCode(int64_t(typed));
    }
    if (option_ == TriggerOnInput) {
        // Rows count from 0 and inputs from 1. With no current row, currentRow gives -1, which is
        // raised to 0 and so means input 1.
        const int input = std::max(0, inList_->currentRow()) + 1;
        const bool high = inStatus_->currentRow() == 1;
        code = InputTriggerCode(input, high);
        // The sign holds the level: the third row gives 3 for HIGH and -3 for LOW. PLOT reads it
        // back for its waiting message.
        slot.TriggerInput = high ? input : -input;
    }
    slot.ScopeTrigger = option_;
    slot.ScopeTriggerCode = code;
    handled_ = true;
    DownloadRecProg();
    close();
}

// Runs for the buttons and the title bar's close box alike, so the owner is released here rather
// than in each handler. The owner may be gone by now, hence the test.
void frmDatCollect::closeEvent(QCloseEvent* event)
{
    if (!handled_)
        Scope().ScopeTrigger = TriggerCancelled;
    handled_ = true;
    if (owner_) {
        owner_->setEnabled(true);
        owner_->raise();
    }
    EnableSaveAndOpen();
    event->accept();
}
