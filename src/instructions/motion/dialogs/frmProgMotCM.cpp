/*
 * Builds a contour move as a title row followed by one segment row per ADD. Three things have to
 * stay in step: the listing in the dialog, the program list, and programRows_, which gives the
 * program row of each listing item or -1. The first ADD writes the title and locks the axis boxes,
 * as later segments must use the title's axes; removing the last segment takes the title with it
 * and unlocks them. DONE hands the finished rows over together with the function that makes their
 * code.
 */
#include "instructions/motion/dialogs/frmProgMotCM.h"

#include "core/state/AppState.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace ContourMove;

namespace {

// Clamped because the result indexes arrays of four; a top index of 1 means two usable axes.
int maxAxis()
{
    return qBound(0, App().MaxAxisIndex, 3);
}

}  // namespace

frmProgMotCM::frmProgMotCM(ProgramModel& model)
    : AxisMoveDialog(QStringLiteral("frmProgMotCM"), QStringLiteral("Contour Mode"), {6012, 3312},
                     QStringLiteral("Contour Mode Message"), model)
{
    QGroupBox* contourFrame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" &Define Contour "), {120, 60, 2220, 2535});
    QGroupBox* dispFrame = addFrame(QStringLiteral("Frame2"), QStringLiteral(" &Incremental Displacement "), {2400, 60, 2235, 2535});
    for (int i = 0; i < 4; ++i) {
        const std::size_t a = std::size_t(i);
        const QString letter = MotionText::AxisLetter(i);
        axisSel_[a] = new QCheckBox(QLatin1String("Axis ") + letter, contourFrame);
        axisSel_[a]->setObjectName(QStringLiteral("axisSel(%1)").arg(i));
        PlaceTwips(axisSel_[a], 240, 300 + 330 * i, 1335, 255);
        connect(axisSel_[a], &QCheckBox::clicked, this, [this, i] { axisSel_Click(i); });
        const int top = 360 + 420 * i;
        axisLabel_[a] = addLabel(QStringLiteral("axisLabel(%1)").arg(i), letter, 120, top, 375, 255, dispFrame);
        disp_[a] = addValueBox(QStringLiteral("disp(%1)").arg(i), axisLabel_[a], {540, top - 30, 855, 315}, dispFrame);
        disp_[a]->setRule([](const QString& text) {
            return InputFilter::NumberOnly(InputFilter::WithoutControlCharacters(text));
        });
        motUnit_[a] = addLabel(QStringLiteral("motUnit(%1)").arg(i), QString(), 1440, top, 495, 255, dispFrame);
    }
    QLabel* intervalLabel =
        addLabel(QStringLiteral("Label2"), QStringLiteral("Time Interval"), 240, 1740, 1455, 255, contourFrame);
    DTlist_ = new QComboBox(contourFrame);
    DTlist_->setObjectName(QStringLiteral("DTlist"));
    PlaceTwips(DTlist_, 240, 2040, 1095, 315);
    DTlist_->addItems(Intervals());
    intervalLabel->setBuddy(DTlist_);

    addButtons(QStringLiteral("btnAdd"), QStringLiteral(" &ADD"), QStringLiteral("btnDone"), {4740, 1680, 1155, 375},
               {4740, 2160, 1155, 375});
    addListing(QStringLiteral("Motion &Listing:"), {120, 3420, 2295, 255}, {120, 3690, 4455, 1095}, QString());
    auto* btnRemove = new QPushButton(QStringLiteral("&REMOVE FR. LIST"), this);
    btnRemove->setObjectName(QStringLiteral("btnRemove"));
    PlaceTwips(btnRemove, 4680, 3690, 1500, 375);
    connect(btnRemove, &QPushButton::clicked, this, &frmProgMotCM::btnRemove_Click);

    // In modify mode the units come from the opened row through setValues, so they are not preset
    // from the setup.
    if (state().ModifyMode != -1)
        for (int axis = 0; axis <= maxAxis(); ++axis)
            motUnit_[std::size_t(axis)]->setText(AxisMoveText::UnitName(axis));
    for (int axis = maxAxis() + 1; axis < 4; ++axis)
        axisSel_[std::size_t(axis)]->setEnabled(false);
    for (int axis = 0; axis < 4; ++axis) {
        axisSel_[std::size_t(axis)]->setChecked(false);
        disp_[std::size_t(axis)]->setText(QStringLiteral("0"));
        // setChecked does not emit clicked, so the handler is called by hand to disable the fields
        // of the unticked axis.
        axisSel_Click(axis);
    }
    DTlist_->setCurrentIndex(0);
}

void frmProgMotCM::axisSel_Click(int Index)
{
    const std::size_t a = std::size_t(Index);
    const bool on = axisSel_[a]->isChecked();
    axisLabel_[a]->setEnabled(on);
    disp_[a]->setEnabled(on);
    motUnit_[a]->setEnabled(on);
}

QString frmProgMotCM::tickedAxes() const
{
    QString axes;
    for (int axis = 0; axis <= maxAxis(); ++axis)
        if (axisSel_[std::size_t(axis)]->isChecked())
            axes += MotionText::AxisLetter(axis);
    return axes;
}

void frmProgMotCM::setAxesEnabled(bool enabled)
{
    for (int axis = 0; axis <= maxAxis(); ++axis)
        axisSel_[std::size_t(axis)]->setEnabled(enabled);
}

void frmProgMotCM::setValues(const Segment& values)
{
    for (const AxisPart& part : values.parts) {
        const int axis = MotionText::AxisOfLetter(part.letter);
        if (axis < 0)
            continue;
        disp_[std::size_t(axis)]->setText(part.displacement);
        motUnit_[std::size_t(axis)]->setText(part.unit);
        axisSel_[std::size_t(axis)]->setChecked(true);
        axisSel_Click(axis);
    }
    const int item = DTlist_->findText(values.interval);
    if (item >= 0)
        DTlist_->setCurrentIndex(item);
    // The segment keeps the axes of its title.
    setAxesEnabled(false);
}

// Adds one segment, putting the title first if the listing is empty. A refused placement takes a
// new title back and frees the axes, so the next ADD starts over; a title from an earlier ADD
// stays.
bool frmProgMotCM::btnAdd_Click()
{
    showDone();
    const QString axes = tickedAxes();
    if (axes.isEmpty()) {
        message(QStringLiteral("Please select axis/axes for contour mode !!!"));
        return false;
    }
    QString title;
    if (myList_->count() == 0) {
        title = TitleRow(axes, DTlist_->currentText());
        myList_->addItem(title);
        // The title counts as absent from the program until notePlacedRows finds it there;
        // assigning also drops an entry left by a refused ADD.
        programRows_.assign(1, -1);
        setAxesEnabled(false);
    }
    Segment segment;
    for (QChar letter : axes) {
        const std::size_t a = std::size_t(MotionText::AxisOfLetter(QString(letter)));
        segment.parts.push_back({QString(letter), disp_[a]->text(), motUnit_[a]->text()});
    }
    segment.interval = DTlist_->currentText();
    // Copied before placing, since notePlacedRows finds the new rows by comparing this with the
    // list afterwards.
    const QStringList before = model().list().rows();
    if (!placeRow(title, SegmentRow(segment))) {
        if (!title.isEmpty()) {
            delete myList_->takeItem(0);
            setAxesEnabled(true);
        }
        return false;
    }
    notePlacedRows(before, !title.isEmpty());
    return true;
}

// Takes the first place where the list differs from its earlier copy as the new row. If 10 rows
// become 12 and first differ at 4, a new title is row 4 and its segment row 5; if 10 become 11
// without a new title, the segment is row 4. A title is noted only when exactly two rows came in.
void frmProgMotCM::notePlacedRows(const QStringList& before, bool withTitle)
{
    const QStringList& after = model().list().rows();
    const bool placed = state().ViewCodeMode != -1 && state().ModifyMode != -1;
    int first = 0;
    while (first < before.size() && first < after.size() && before.at(first) == after.at(first))
        ++first;
    const bool titleToo = placed && withTitle && after.size() == before.size() + 2;
    if (withTitle)
        programRows_[0] = titleToo ? first : -1;
    programRows_.push_back(placed && after.size() > before.size() ? first + (titleToo ? 1 : 0) : -1);
}

// Takes an item off the listing and, if it has a program row, out of the program too. Noted rows
// below it move up by one: with 4, 5 and 6 noted, removing 5 leaves 4 and 5.
void frmProgMotCM::removeListRow(int item)
{
    const int row = programRows_[std::size_t(item)];
    programRows_.erase(programRows_.begin() + item);
    delete myList_->takeItem(item);
    if (row < 0)
        return;
    ProgramList& list = model().list();
    ProgramState& s = state();
    list.remove(row);
    for (int& later : programRows_)
        if (later > row)
            --later;
    // Inserting, a title goes in at InsertRow and each segment after it,
    // InsertRow then standing on the segment last put in.
    const bool before = item == 0 ? row < s.InsertRow : row <= s.InsertRow;
    // With InsertRow at 6, removing a segment in row 6 moves it to 5, while removing a title in
    // row 6 leaves it, as the next title goes in at that place.
    if (s.InsertMode == -1 && before)
        --s.InsertRow;
}

void frmProgMotCM::Form_Activate()
{
    if (axisSel_[0]->isEnabled())
        axisSel_[0]->setFocus();
}

void frmProgMotCM::btnRemove_Click()
{
    const int item = myList_->currentRow();
    // A current row can exist without being selected, so both are checked.
    if (item < 0 || !myList_->currentItem()->isSelected()) {
        message(QStringLiteral("Please make selection first!"));
        return;
    }
    if (item == 0)
        return;
    // A row the user has changed in the program list meanwhile is left there.
    const int row = programRows_[std::size_t(item)];
    // With -1 noted, removeListRow takes the item off the listing only.
    if (row >= 0 && model().list().text(row) != myList_->item(item)->text())
        programRows_[std::size_t(item)] = -1;
    removeListRow(item);
    // Only the title is left, and a title without segments is not kept; the same check for a
    // changed row applies to it.
    if (myList_->count() == 1) {
        const int titleRow = programRows_[0];
        if (titleRow >= 0 && model().list().text(titleRow) != myList_->item(0)->text())
            programRows_[0] = -1;
        removeListRow(0);
        setAxesEnabled(true);
        DTlist_->setEnabled(true);
        state().LastMultiLineForm.clear();
    }
}

void frmProgMotCM::btnDone_Click()
{
    finishRows(Kind, QStringLiteral("No motion is defined! Are you sure?"),
               [](const QStringList& rows) { return CodeText(rows, AxisSetup(), App().MaxAxisIndex); });
}
