/*
 * Drives dialogs that build one statement from a title and several detail rows. Each ADD asks the
 * subclass for a row, lists it and places it in the program at once; DONE then gathers the whole
 * list into one record. When an existing row is modified, DONE does the adding itself. The
 * listing's first item is the title, and the counts below rely on that.
 */
#include "instructions/config/dialogs/RowByRowDialog.h"

#include "core/state/AppState.h"
#include "instructions/config/ConfigRowPlacement.h"
#include "instructions/config/ConfigSection.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

RowByRowDialog::RowByRowDialog(const QString& formName, const QString& caption, QSize twips,
                               const QString& messageTitle, ProgramModel& model, qint16 kind, Titles titles)
    : ConfigDialog(formName, caption, twips, messageTitle, model)
    , kind_(kind)
    , titles_(std::move(titles))
{
    // Every opening starts a statement of its own.
    state().LastMultiLineForm.clear();
}

std::array<QRadioButton*, 4> RowByRowDialog::addAxisOptions(QRect frameTwips, int step, int width,
                                                            std::function<void(int)> chosen)
{
    auto* axes = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Axis "), {frameTwips.x(), frameTwips.y(), frameTwips.width(), frameTwips.height()});
    std::array<QRadioButton*, 4> options{};
    for (int axis = 0; axis < 4; ++axis) {
        auto* option = new QRadioButton(QString(ConfigSection::AxisLetter(axis)), axes);
        option->setObjectName(QStringLiteral("axisOpt(%1)").arg(axis));
        PlaceTwips(option, 240 + axis * step, 240, width, 255);
        option->setEnabled(axis <= App().MaxAxisIndex);
        // Each connection keeps its own copy of the callback and of the axis number, so both
        // outlive this function.
        connect(option, &QRadioButton::clicked, this, [chosen, axis] { chosen(axis); });
        options[std::size_t(axis)] = option;
    }
    // setChecked emits no clicked, so `chosen` is not called for the first axis; the caller has to
    // start out in the state for axis 0.
    options[0]->setChecked(true);
    return options;
}

void RowByRowDialog::addListing(const QString& labelCaption, QRect labelTwips, QRect listTwips)
{
    myList_ = new QListWidget(this);
    myList_->setObjectName(QStringLiteral("myList"));
    PlaceTwips(myList_, listTwips.x(), listTwips.y(), listTwips.width(), listTwips.height());
    // This title stays as item 0, so a count of 1 means that no detail row has been added.
    myList_->addItem(titles_.listing);
    QLabel* label =
        addLabel(QStringLiteral("Label3"), labelCaption, labelTwips.x(), labelTwips.y(), labelTwips.width(),
                 labelTwips.height());
    label->setBuddy(myList_);
}

void RowByRowDialog::addRowButtons(QRect addTwips, QRect doneTwips, int modifyCancelTop)
{
    btnAdd_ = new QPushButton(QStringLiteral(" &ADD"), this);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    PlaceTwips(btnAdd_, addTwips.x(), addTwips.y(), addTwips.width(), addTwips.height());
    connect(btnAdd_, &QPushButton::clicked, this, &RowByRowDialog::btnAdd_Click);
    // CANCEL and DONE get the same rectangle, since outside modify mode only one of them shows at
    // a time.
    btnCancel_ = addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), doneTwips.x(),
                                 doneTwips.y(), doneTwips.width(), doneTwips.height());
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), doneTwips.x(), doneTwips.y(),
                             doneTwips.width(), doneTwips.height());
    // Modify mode has no ADD: DONE and CANCEL are both visible, so CANCEL moves to a top of its
    // own.
    if (state().ModifyMode == -1) {
        btnAdd_->hide();
        PlaceTwips(btnCancel_, doneTwips.x(), modifyCancelTop, doneTwips.width(), doneTwips.height());
    } else {
        btnDone_->hide();
    }
}

void RowByRowDialog::btnAdd_Click()
{
    add();
}

bool RowByRowDialog::add()
{
    // In view-code mode the subclass's refusal is not asked for.
    if (state().ViewCodeMode != -1) {
        if (const std::optional<QString> refused = refusal()) {
            message(*refused);
            return false;
        }
    }
    btnDone_->show();
    btnCancel_->hide();
    // The first row fixes the section, because later rows of the same statement must go to the
    // same place.
    if (myList_->count() == 1 && sectionFrame()) {
        sectionFrame()->setEnabled(false);
        btnLoc()[0]->setEnabled(false);
        btnLoc()[1]->setEnabled(false);
    }
    const QString row = detailRow();
    myList_->addItem(row);
    // View-code mode only lists the row. The program is not touched and rowsAdded_ stays false, so
    // unloading starts no rebuild.
    if (state().ViewCodeMode == -1)
        return true;
    // The count passed on already includes the title and the new row, so it is 2 for the first
    // detail row.
    const bool placed = configurationChosen()
        ? PlaceConfigurationRow(model(), titles_.configuration, row, myList_->count())
        : model().AddMultLinToLis(titles_.program, row, objectName());
    if (!placed) {
        // takeItem hands the item over to the caller, hence the delete. The listing then again
        // holds only rows that were placed.
        delete myList_->takeItem(myList_->count() - 1);
        return false;
    }
    rowsAdded_ = true;
    return true;
}

void RowByRowDialog::btnDone_Click()
{
    // A refused or unplaced row ends DONE here and the dialog stays open.
    if (state().ModifyMode == -1 && !add())
        return;
    state().LastMultiLineForm.clear();
    DoneStatement done;
    done.record.InstType = kind_;
    done.record.CmdText = QStringLiteral("%");
    for (int i = 0; i < myList_->count(); ++i) {
        const QString row = myList_->item(i)->text();
        done.record.StmtText += row;
        ++done.record.NumLines;
        // The title adds its text and a line but no code. A title with two rows adds three lines,
        // and CmdText is "%" followed by two row codes.
        if (i > 0)
            done.record.CmdText += rowCode(row);
        done.rows << row;
    }
    done.formName = objectName();
    // Set before finishConfig, so that an unload from here on skips the rebuild in Form_Unload.
    finished_ = true;
    // RowsPlaced goes along because add() has already put the rows in the program.
    finishConfig(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}

void RowByRowDialog::Form_Unload()
{
    // The rows already added stay in the list: their records are rebuilt so
    // that they are saved with the program.
    if (rowsAdded_ && !finished_)
        model().seleEdit();
}
