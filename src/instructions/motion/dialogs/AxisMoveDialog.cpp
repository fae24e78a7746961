/*
 * Builds the controls that the axis-move dialogs share and carries their rows from ADD to DONE.
 * Rows collect in myList_, from which finishRows makes one record. ModifyMode and ViewCodeMode in
 * the shared state, both on at -1, decide which buttons show and whether a row also goes into the
 * program list. addListing and addButtons must run before the methods that use the listing or the
 * buttons, since those pointers are null until then.
 */
#include "instructions/motion/dialogs/AxisMoveDialog.h"

#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/MotionText.h"
#include "instructions/motion/MotionUnits.h"
#include "instructions/state/AccelDefaults.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// A dialog opened to modify a statement says so in its caption.
QString captionFor(ProgramModel& model, const QString& caption)
{
    return model.state().ModifyMode == -1 ? caption + QLatin1String(" - Modify") : caption;
}

}  // namespace

// captionFor takes the model itself, because state() belongs to the base, which is not yet built
// when its arguments are formed.
AxisMoveDialog::AxisMoveDialog(const QString& formName, const QString& caption, QSize twips,
                               const QString& messageTitle, ProgramModel& model)
    : InstructionDialog(formName, captionFor(model, caption), twips, messageTitle, model)
{
}

void AxisMoveDialog::addListing(const QString& caption, QRect captionTwips, QRect listTwips, const QString& title)
{
    QLabel* label = addLabel(QStringLiteral("Label1(6)"), caption, captionTwips.x(), captionTwips.y(),
                             captionTwips.width(), captionTwips.height());
    myList_ = new QListWidget(this);
    myList_->setObjectName(QStringLiteral("myList"));
    PlaceTwips(myList_, listTwips.x(), listTwips.y(), listTwips.width(), listTwips.height());
    label->setBuddy(myList_);
    // The title becomes item 0 and so the first row of the statement; the row check in finishRows
    // counts it.
    if (!title.isEmpty())
        myList_->addItem(title);
}

void AxisMoveDialog::addButtons(const QString& addName, const QString& addCaption, const QString& doneName,
                                QRect upper, QRect lower)
{
    btnAdd_ = new QPushButton(addCaption, this);
    btnAdd_->setObjectName(addName);
    PlaceTwips(btnAdd_, upper.x(), upper.y(), upper.width(), upper.height());
    // The result of ADD is dropped here; finishRows is the caller that needs it.
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    btnDone_ = addDoneButton(doneName, QStringLiteral("DO&NE"), lower.x(), lower.y(), lower.width(), lower.height());
    btnCancel_ = addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), lower.x(), lower.y(),
                                 lower.width(), lower.height());
    // DONE and CANCEL were given the same place, so either one is hidden or CANCEL moves. With ADD
    // hidden in modify mode its place is free, and both can show.
    if (state().ModifyMode == -1) {
        btnAdd_->hide();
        PlaceTwips(btnCancel_, upper.x(), upper.y(), upper.width(), upper.height());
    } else {
        btnDone_->hide();
    }
}

void AxisMoveDialog::showDone()
{
    btnDone_->show();
    // CANCEL is hidden in modify mode too, although it does not cover DONE there; finishRows
    // brings it back.
    btnCancel_->hide();
}

bool AxisMoveDialog::placeRow(const QString& title, const QString& row)
{
    // The row is shown first and taken back if the program list refuses it, so the listing never
    // keeps a refused row.
    myList_->addItem(row);
    if (state().ViewCodeMode == -1)
        return true;
    if (model().AddMultLinToLis(title, row, objectName()))
        return true;
    // takeItem passes ownership of the item to the caller, so it must be deleted here. The refused
    // row is the last one, since addItem appends.
    delete myList_->takeItem(myList_->count() - 1);
    return false;
}

QStringList AxisMoveDialog::listing() const
{
    QStringList rows;
    for (int i = 0; i < myList_->count(); ++i)
        rows.append(myList_->item(i)->text());
    return rows;
}

void AxisMoveDialog::finishRows(qint16 kind, const QString& noRows,
                                const std::function<QString(const QStringList&)>& code, DoneOptions options)
{
    // ADD is hidden in modify mode, so DONE runs it to take over the edited values.
    if (state().ModifyMode == -1 && !btnAdd_Click())
        return;
    // ADD may have hidden CANCEL through showDone, and the dialog can stay open after the question
    // below.
    btnCancel_->show();
    state().LastMultiLineForm.clear();
    // A title alone counts as 1 and brings the question; a title and one row count as 2 and go on.
    if (myList_->count() < 2) {
        if (message(noRows, MsgButtons::YesNo, MsgIcon::None) == MsgResult::Yes)
            close();
        return;
    }
    const QStringList rows = listing();
    DoneStatement done;
    done.record.InstType = kind;
    // The title is counted: a title and three rows make 4. StmtText joins the rows without a
    // separator, so the separate rows are passed on as well.
    done.record.NumLines = qint16(rows.size());
    done.record.StmtText = rows.join(QString());
    done.record.CmdText = code(rows);
    done.rows = rows;
    done.formName = objectName();
    // The caller's options can only add to these two. RowsPlaced fits placeRow, which has already
    // put each row into the program list outside view-code mode.
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement | options);
}

QGroupBox* AxisMoveDialog::addFrame(const QString& name, const QString& caption, QRect twips, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent ? parent : this);
    frame->setObjectName(name);
    PlaceTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

QComboBox* AxisMoveDialog::addAxisChooser(QWidget* parent, QRect captionTwips, QRect boxTwips, const QString& lastItem)
{
    QLabel* caption = addLabel(QStringLiteral("Label1(7)"), QStringLiteral("A&xis"), captionTwips.x(), captionTwips.y(),
                               captionTwips.width(), captionTwips.height(), parent);
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName(QStringLiteral("comboListX"));
    PlaceTwips(chooser, boxTwips.x(), boxTwips.y(), boxTwips.width(), boxTwips.height());
    caption->setBuddy(chooser);
    // The item index equals the axis number, which cutToAxes relies on; lastItem follows at index
    // 4.
    for (int axis = 0; axis < 4; ++axis)
        chooser->addItem(MotionText::AxisLetter(axis));
    if (!lastItem.isEmpty())
        chooser->addItem(lastItem);
    return chooser;
}

void AxisMoveDialog::setUnits(int axis, QLabel* speed, QLabel* accel, QLabel* decel, QLabel* length)
{
    const std::optional<UnitCaptions> units = AxisUnitCaptions(axis);
    if (!units)
        return;
    speed->setText(units->speed);
    accel->setText(units->accel);
    // Deceleration shares the caption of acceleration; the units have no separate one.
    decel->setText(units->accel);
    if (length)
        length->setText(units->length);
}

void AxisMoveDialog::axisChosen(const QString& choice, const QString& xUnitsItem, ValueBox* accel, ValueBox* decel,
                                const std::array<QLabel*, 3>& units)
{
    int axis = MotionText::AxisOfLetter(choice);
    // The defaults are set before xUnitsItem is mapped to axis 0, so an item that is no axis
    // letter gets the units of X but leaves the boxes alone. While a loader fills the dialog, its
    // values are kept.
    if (axis >= 0 && state().LoadingLine != -1) {
        accel->setText(AccelDefaults().DefaultAccel[std::size_t(axis)]);
        decel->setText(AccelDefaults().DefaultDecel[std::size_t(axis)]);
    }
    if (!xUnitsItem.isEmpty() && choice == xUnitsItem)
        axis = 0;
    if (axis >= 0)
        setUnits(axis, units[0], units[1], units[2]);
}

void AxisMoveDialog::cutToAxes(QComboBox* chooser, bool oneAxisDropsLast)
{
    const int max = qBound(0, App().MaxAxisIndex, 3);
    // Removing from the top keeps the lower indexes valid: a MaxAxisIndex of 1 removes items 3 and
    // 2. Call this once on a full chooser, since a second call could take the last item for an
    // axis.
    for (int item = 3; item > max; --item)
        chooser->removeItem(item);
    if (max == 0 && oneAxisDropsLast && chooser->count() > 1)
        chooser->removeItem(chooser->count() - 1);
}

bool AxisMoveDialog::trippointDeclined()
{
    // Any answer other than Yes counts as declined.
    return message(QStringLiteral("Add {After Move} trippoint to the end of single axis move ?"), MsgButtons::YesNo,
                   MsgIcon::None)
        != MsgResult::Yes;
}

void AxisMoveDialog::checkPositive(int part, const QString& text)
{
    static const char* const names[] = {"speed", "acceleration", "deceleration"};
    // Only warns: the text stays and the caller is not told. Zero passes, and a part outside 0 to
    // 2 is ignored before it can index the names.
    if (part >= 0 && part < 3 && Basic::Val(text) < 0)
        message(QStringLiteral("Please enter positive value for %1!").arg(QLatin1String(names[part])));
}
