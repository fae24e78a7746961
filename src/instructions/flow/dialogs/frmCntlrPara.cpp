/*
 * Lets the user pick one operand and sends it as text to the equation builder. Five lists share
 * one choice: group_ names the active list, and picking a group clears and greys the other four.
 * The row chosen decides whether the axis or the thread box is open, and DONE reads that same
 * requirement again before it adds a suffix. On unload the builder is enabled and shown again.
 */
#include "instructions/flow/dialogs/frmCntlrPara.h"

#include "core/state/AppState.h"
#include "instructions/flow/OperandTable.h"
#include "instructions/flow/dialogs/PlacedControl.h"
#include "instructions/flow/dialogs/frmProgMath.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using OperandTable::Need;

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor Grey(0xC0, 0xC0, 0xC0);

// Where each group's option and list stand in the frame, in twips.
constexpr QRect ListPlaces[5] = {
    {120, 540, 4215, 1815}, {120, 2700, 4215, 1575}, {4440, 540, 4215, 1815}, {4440, 2700, 4215, 1575},
    {4440, 4620, 4215, 615}};

// Both palette roles are set because lists draw their background from Base, while combo boxes may
// use Button, depending on the style.
void paint(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

// A chooser starts disabled and with no entry selected, so DONE can tell a missing choice from the
// first entry.
QComboBox* addChooser(QWidget* parent, const QString& name, const QStringList& items, QLabel* caption, QRect twips)
{
    auto* box = Placed(new QComboBox(parent), name, twips);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEnabled(false);
    paint(box, Grey);
    caption->setBuddy(box);
    return box;
}

}  // namespace

frmCntlrPara::frmCntlrPara(ProgramModel& model, frmProgMath* builder)
    : InstructionDialog(QStringLiteral("frmCntlrPara"), QStringLiteral("Program - Controller Parameters"),
                        {8880, 6300}, QStringLiteral("Controller Parameters - Message"), model)
    , builder_(builder)
{
    // The picker hands over to the builder: the edit modes stay the builder's.
    setUnloadKeeps(KeepEditModes | KeepActiveFormName);
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" &Return Parameter "), {120, 60, 8775 - 120, 5340});
    // The table must hold at least five groups, since the loop indexes it by the five places
    // above.
    const std::vector<OperandTable::Group>& groups = OperandTable::Groups();
    for (int k = 0; k < 5; ++k) {
        const QRect at = ListPlaces[k];
        // "&" in a caption is a mnemonic mark: the group's own "&" is doubled.
        const QString caption = QString::fromLatin1(groups[std::size_t(k)].caption).replace(u'&', QLatin1String("&&"));
        optPara_[std::size_t(k)] = new QRadioButton(caption, frame);
        optPara_[std::size_t(k)]->setObjectName(QStringLiteral("optPara(%1)").arg(k));
        // The option sits just above its list: for a list at 540 it starts at 255, is 255 tall and
        // ends at 510.
        PlaceTwips(optPara_[std::size_t(k)], at.x(), at.y() - 285, at.width(), 255);
        connect(optPara_[std::size_t(k)], &QRadioButton::clicked, this, [this, k] { optPara_Click(k); });
        auto* list = new QListWidget(frame);
        list->setObjectName(QStringLiteral("paraList(%1)").arg(k));
        PlaceTwips(list, at.x(), at.y(), at.width(), at.height());
        // Items are added in table order, so a list row is also the index into the group's rows.
        // Sorting or filtering the list would break both lookups below.
        for (const OperandTable::Operand& row : groups[std::size_t(k)].rows)
            list->addItem(QString::fromLatin1(row.caption));
        connect(list, &QListWidget::itemSelectionChanged, this, &frmCntlrPara::paraList_Click);
        paraList_[std::size_t(k)] = list;
        if (k > 0) {
            list->setEnabled(false);
            paint(list, palette().color(QPalette::Button));
        }
    }
    paint(paraList_[0], White);
    optPara_[0]->setChecked(true);

    QLabel* axisCaption = addLabel(QStringLiteral("Label1(0)"), QStringLiteral("Axis"), 120, 5520, 495, 255);
    QStringList axes;
    // The axis count is clamped to the four letters available: a MaxAxisIndex of 1 offers X and Y,
    // 7 still stops at W, and a negative value leaves X.
    for (int axis = 0; axis <= qBound(0, App().MaxAxisIndex, 3); ++axis)
        axes.append(QString(QChar(u"XYZW"[axis])));
    axisList_ = addChooser(this, QStringLiteral("axisList"), axes, axisCaption, {660, 5490, 735, 315});
    QLabel* threadCaption =
        addLabel(QStringLiteral("Label1(1)"), QStringLiteral("Thread Number"), 1560, 5520, 1215, 255);
    threadList_ = addChooser(this, QStringLiteral("threadList"), {"0", "1", "2", "3"}, threadCaption,
                             {2820, 5490, 735, 315});

    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 4440, 5460, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 5880, 5460, 1335, 375);
    addHelpButton(7320, 5460, 1335, 375);
    paraList_[0]->setFocus();
}

// Makes one group active. It sets the option button as well, so it gives the same result when
// called from code as from a click.
void frmCntlrPara::optPara_Click(int index)
{
    for (int k = 0; k < 5; ++k) {
        QListWidget* list = paraList_[std::size_t(k)];
        const bool chosen = k == index;
        list->setEnabled(chosen);
        paint(list, chosen ? White : palette().color(QPalette::Button));
        if (!chosen) {
            // Clearing a list would signal a selection change and run paraList_Click while group_
            // still names the previous group, so signals are held back until this block ends.
            const QSignalBlocker quiet(list);
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
    optPara_[std::size_t(index)]->setChecked(true);
    // group_ must change before the first row is selected, because that selection can signal
    // paraList_Click, which reads it.
    group_ = index;
    paraList_[std::size_t(index)]->setCurrentRow(0);
    // Called directly as well, since setCurrentRow gives no signal when the first row was already
    // current and selected.
    paraList_Click();
}

// Opens the chooser the current row needs and closes the other. An earlier choice stays in a
// closed chooser, but DONE does not read it unless the row asks for it.
void frmCntlrPara::paraList_Click()
{
    QListWidget* list = paraList_[std::size_t(group_)];
    const int row = list->currentRow();
    if (row < 0)
        return;
    const Need need = OperandTable::Groups()[std::size_t(group_)].rows[std::size_t(row)].need;
    axisList_->setEnabled(need == Need::Axis);
    paint(axisList_, need == Need::Axis ? White : Grey);
    threadList_->setEnabled(need == Need::Thread);
    paint(threadList_, need == Need::Thread ? White : Grey);
}

void frmCntlrPara::btnDone_Click()
{
    QListWidget* list = paraList_[std::size_t(group_)];
    // A list can have a current row with nothing selected, for example after it receives the
    // focus, so the selection is tested first.
    const int row = list->selectedItems().isEmpty() ? -1 : list->currentRow();
    const OperandTable::Operand* chosen =
        row < 0 ? nullptr : &OperandTable::Groups()[std::size_t(group_)].rows[std::size_t(row)];
    // A row whose operand text is empty is refused like no selection at all.
    if (!chosen || !*chosen->operand) {
        message(QStringLiteral("No selection. Please select from the list !!!"));
        return;
    }
    QString operand = QString::fromLatin1(chosen->operand);
    // The suffix is joined without a separator: an operand "AB" with axis Y becomes "ABY". A
    // missing axis or thread shows its message and leaves the picker open with nothing appended.
    if (chosen->need == Need::Axis) {
        if (axisList_->currentIndex() < 0) {
            message(QStringLiteral("Please specify axis !!!"));
            return;
        }
        operand += axisList_->currentText();
    } else if (chosen->need == Need::Thread) {
        if (threadList_->currentIndex() < 0) {
            message(QStringLiteral("Please specify thread number !!!"));
            return;
        }
        operand += threadList_->currentText();
    }
    // The pointer clears itself when the builder is destroyed, so the picker can outlive it and
    // then simply closes.
    if (builder_)
        builder_->appendText(operand);
    close();
}

void frmCntlrPara::Form_Unload()
{
    if (builder_) {
        builder_->setEnabled(true);
        ShowInstructionDialog(builder_);
    }
}
