/*
 * Collects circular moves in the plane of two axes and turns them into one program statement. The
 * value boxes are read into a Move by currentMove(), which MoveRow() words as a list row. ADD
 * checks and tidies the boxes, fixes the plane with the first row and records in the shared
 * MoveEndFlags whether the move runs on; DONE gathers the listed rows into a record, and when
 * modifying runs the ADD step itself first. Meanwhile a timer redraws the arc from the current
 * texts, direction and axis labels. Qt emits clicked and activated on user action only, so
 * choosePlane, setContinued and setClockwise call the handlers themselves.
 */
#include "instructions/motion/dialogs/frmProgMotCir.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/ArcPreview.h"
#include "instructions/motion/MotionText.h"
#include "instructions/motion/MotionUnits.h"
#include "instructions/motion/VectorMoveState.h"
#include "instructions/motion/dialogs/ArcPreviewSurface.h"
#include "core/shell/ClickLabel.h"
#include "instructions/motion/dialogs/MotionFields.h"
#include "instructions/motion/dialogs/SmoothnessControls.h"
#include "instructions/state/AccelDefaults.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

using namespace CircularMove;
using MotionText::AxisLetter;
using MotionText::AxisOfLetter;

namespace {

const QString FormName = QStringLiteral("frmProgMotCir");
const QString MessageTitle = QStringLiteral("Circular Motion Message");
const QString TrippointQuestion = QStringLiteral("Add {After Move} trippoint to the end of single axis move ?");
const QString TooManyMoves = QStringLiteral("The statement cannot hold more than 1000 moves! The move is not added.");
const QString SameAxes = QStringLiteral("Please select two different axes for the circular move !!!");

// The six value boxes: start, sweep, speed, acceleration, deceleration, radius.
enum Box { Start = 0, Sweep = 1, Speed = 2, Accel = 3, Decel = 4, Radius = 5 };

// The dialog's arc boxes, each bound to the member of the move it edits.
const FieldTable<Move>& Fields()
{
    // The order of these rows must match FieldBoxes below: the constructor pairs entry i of both,
    // so moving a row in one table alone would give a box the range check and Text1_ slot of
    // another.
    static const FieldTable<Move> fields = {
        MotionField<Move>(Radius, "Rad&ius", 120, 1140, &InputFilter::ArcValue, &Move::radius),
        MotionField<Move>(Start, "&Start Angle", 120, 1560, &InputFilter::ArcValue, &Move::start),
        MotionField<Move>(Sweep, "S&weep Angle", 120, 1980, &InputFilter::ArcValue, &Move::sweep),
        MotionField<Move>(Speed, "S&peed", 2820, 1140, &InputFilter::ArcValue, &Move::speed),
        MotionField<Move>(Accel, "Acc&eleration", 2820, 1560, &InputFilter::ArcValue, &Move::accel),
        MotionField<Move>(Decel, "&Deceleration", 2820, 1980, &InputFilter::ArcValue, &Move::decel),
    };
    return fields;
}

// The box each entry of Fields() is.
constexpr Box FieldBoxes[] = {Radius, Start, Sweep, Speed, Accel, Decel};

}  // namespace

frmProgMotCir::frmProgMotCir(ProgramModel& model)
    : InstructionDialog(FormName, QStringLiteral("2D Circular Motion"), {9072, 5124}, MessageTitle, model)
{
    ProgramState& s = state();
    // An arc needs two axes, so at least X and Y stay on offer: a MaxAxisIndex of 0 becomes 1, and
    // one above 3 becomes 3.
    const int max = qBound(1, App().MaxAxisIndex, 3);

    auto* moveFrame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define &Move "), {120, 60, 8835, 3495});

    Label1_[7] = addLabel(QStringLiteral("Label1(7)"), QStringLiteral("First Axis"), 120, 300, 1095, 255, moveFrame);
    comboListX_ = new QComboBox(moveFrame);
    comboListX_->setObjectName(QStringLiteral("comboListX"));
    PlaceTwips(comboListX_, 1260, 270, 615, 315);
    Label1_[8] = addLabel(QStringLiteral("Label1(8)"), QStringLiteral("Second Axis"), 2040, 300, 1095, 255, moveFrame);
    comboListY_ = new QComboBox(moveFrame);
    comboListY_->setObjectName(QStringLiteral("comboListY"));
    PlaceTwips(comboListY_, 3180, 270, 615, 315);
    // Both lists start with all four letters, so an item's index equals its axis number; the axes
    // the setup lacks are cut off the end further down.
    for (QComboBox* box : {comboListX_, comboListY_})
        for (int axis = 0; axis < 4; ++axis)
            box->addItem(AxisLetter(axis));
    // Qt selects the first item added to an empty combo box; clearing that leaves choosePlane to
    // make the first real choice.
    comboListX_->setCurrentIndex(-1);
    comboListY_->setCurrentIndex(-1);
    connect(comboListX_, &QComboBox::activated, this, &frmProgMotCir::comboListX_Click);
    connect(comboListY_, &QComboBox::activated, this, &frmProgMotCir::comboListY_Click);

    optVM_ = new QCheckBox(QStringLiteral(" Con't from last 2D vector move"), moveFrame);
    optVM_->setObjectName(QStringLiteral("optVM"));
    PlaceTwips(optVM_, 120, 720, 3495, 285);
    connect(optVM_, &QCheckBox::clicked, this, &frmProgMotCir::optVM_Click);

    moveBoxes_ = addFields(Fields(), moveFrame);
    // moveBoxes_ follows the order of the field table, while the handlers address boxes by the Box
    // index, so each box is also entered in Text1_ and its caption in Label1_ under that index.
    for (std::size_t i = 0; i < moveBoxes_.size(); ++i) {
        ValueBox* box = moveBoxes_[i];
        const Box index = FieldBoxes[i];
        box->setZeroClearing(false);
        box->setCaretAfterLastNonBlank(true);
        box->setCheck([this, index](const QString& text) { checkValue(index, text); });
        box->setKeyDown([this, box](QKeyEvent* event) { textKeyDown(box, event); });
        Text1_[std::size_t(index)] = box;
        Label1_[std::size_t(index)] = moveFrame->findChild<QLabel*>(Fields()[i].captionName);
    }
    motUnit_[3] = addLabel(QStringLiteral("motUnit(3)"), QString(), 2160, 1140, 660, 255, moveFrame);
    addLabel(QStringLiteral("Label2(0)"), QStringLiteral("degree"), 2160, 1560, 660, 255, moveFrame);
    addLabel(QStringLiteral("Label2(1)"), QStringLiteral("degree"), 2160, 1980, 660, 255, moveFrame);
    motUnit_[0] = addLabel(QStringLiteral("motUnit(0)"), QString(), 4860, 1140, 735, 255, moveFrame);
    motUnit_[1] = addLabel(QStringLiteral("motUnit(1)"), QString(), 4860, 1560, 735, 255, moveFrame);
    motUnit_[2] = addLabel(QStringLiteral("motUnit(2)"), QString(), 4860, 1980, 735, 255, moveFrame);

    dirOpt_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" Direction "), {120, 2400, 2655, 735},
                            QStringLiteral("dirOpt"), {QStringLiteral("CCW"), QStringLiteral("CW")},
                            {240, 300, 975, 255}, {1200, 0}, moveFrame);
    for (QRadioButton* option : dirOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotCir::dirOpt_Click);
    // This does not run dirOpt_Click, and need not: sweepSign_ starts empty and DemoPlaceCount
    // starts at 0, which is what the handler would set for CCW.
    dirOpt_[0]->setChecked(true);

    optVE_ = addOptionPair(QStringLiteral("Frame3"), QStringLiteral(" Sequence End "), {2820, 2400, 2775, 855},
                           QStringLiteral("optVE"),
                           {QStringLiteral("End of move"), QStringLiteral("Continuous to next move")},
                           {120, 240, 2595, 255}, {0, 300}, moveFrame);
    optVE_[0]->setChecked(true);

    auto* border = new QFrame(moveFrame);
    border->setObjectName(QStringLiteral("Picture2"));
    PlaceTwips(border, 5640, 240, 3065, 3185);
    border->setAutoFillBackground(true);
    QPalette borderColour = border->palette();
    borderColour.setColor(QPalette::Window, QColor(192, 192, 0));
    border->setPalette(borderColour);
    Picture1_ = new ArcPreviewSurface(border);
    for (int i = 0; i < 6; ++i)
        connect(Picture1_->LabDeg1(i), &ClickLabel::clicked, this, [this, i] { LabDeg1_Click(i); });

    smoothness_ = new SmoothnessControls(this, 120, 3600, [this](const QString& text) { message(text); });

    Label1_[6] = addLabel(QStringLiteral("Label1(6)"), QStringLiteral("Motion &Listing:"), 4080, 3600, 2295, 240);
    myList_ = new QListWidget(this);
    myList_->setObjectName(QStringLiteral("myList"));
    PlaceTwips(myList_, 4080, 3840, 3135, 1095);
    Label1_[6]->setBuddy(myList_);

    btnAdd_ = new QPushButton(QStringLiteral(" &ADD"), this);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    PlaceTwips(btnAdd_, 7320, 3600, 1575, 375);
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 7320, 4080, 1575, 375);
    // CANCEL lies exactly on top of DONE, so outside modify mode one of the two is hidden: CANCEL
    // shows until the first ADD, then DONE takes its place.
    btnCancel_ = addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 7320, 4080, 1575, 375);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(1);
    connect(Timer1_, &QTimer::timeout, this, &frmProgMotCir::UpdateMoveDemo);

    // A modified statement keeps its plane and its link to the previous move, so those controls
    // are locked. DONE and CANCEL are both needed here, and CANCEL moves to the place of the
    // hidden ADD button. The disabled axis lists also tell btnAdd_Click not to add a title row.
    if (s.ModifyMode == -1) {
        setWindowTitle(QStringLiteral("2D Circular Motion - Modify"));
        btnAdd_->hide();
        PlaceTwips(btnCancel_, 7320, 3600, 1575, 375);
        btnDone_->show();
        comboListX_->setEnabled(false);
        comboListY_->setEnabled(false);
        optVM_->setEnabled(false);
    } else {
        btnDone_->hide();
    }
    setUnits(0);
    choosePlane(QStringLiteral("X"), QStringLiteral("Y"));
    // Removing from the top down keeps the remaining indexes equal to the axis numbers. With max
    // 1, item 3 goes first and then item 2, leaving X and Y, the plane just chosen.
    for (QComboBox* box : {comboListX_, comboListY_})
        for (int axis = 3; axis > max; --axis)
            box->removeItem(axis);
    smoothness_->load(QStringLiteral("0"));
    Picture1_->picBall(0)->hide();
    Picture1_->picBall(1)->hide();
    // Ticks are delivered by the event loop, so the first preview is drawn after this constructor
    // has returned.
    Timer1_->start();
}

void frmProgMotCir::Form_Activate()
{
    Text1_[Speed]->setFocus();
}

QString frmProgMotCir::plane() const
{
    return comboListX_->currentText() + comboListY_->currentText();
}

// The captions follow one axis, which comboListX_Click takes from the first list; the second axis
// has no say. When there are no captions for the axis, the old ones stay.
void frmProgMotCir::setUnits(int axis)
{
    if (const std::optional<UnitCaptions> units = AxisUnitCaptions(axis)) {
        motUnit_[0]->setText(units->speed);
        motUnit_[1]->setText(units->accel);
        motUnit_[2]->setText(units->accel);
        motUnit_[3]->setText(units->length);
    }
}

// Only reports; the text stays as typed. The limit itself passes: 32000 is accepted and -32001 is
// not. A negative start or sweep within the limit gets no message because the table has no entry
// for it, and ADD later turns a negative sweep into a clockwise one.
void frmProgMotCir::checkValue(int index, const QString& text)
{
    const double value = Basic::Val(text);
    if (index == Start && std::fabs(value) > 32000)
        message(QStringLiteral("Start angle reaches maximum 32000 degrees!"));
    else if (index == Sweep && std::fabs(value) > 32000)
        message(QStringLiteral("Sweep angle reaches maximum 32000 degrees!"));
    else if (value < 0) {
        static const QHash<int, QString> negative = {
            {Speed, QStringLiteral("Please enter positive value for speed!")},
            {Accel, QStringLiteral("Please enter positive value for acceleration!")},
            {Decel, QStringLiteral("Please enter positive value for deceleration!")},
            {Radius, QStringLiteral("Please enter positive value for radius!")}};
        if (negative.contains(index))
            message(negative.value(index));
    }
}

void frmProgMotCir::textKeyDown(ValueBox* box, QKeyEvent* event)
{
    // The minus key of the main keyboard turns the direction round; typed
    // into a box that holds "0" it starts a negative number instead.
    const bool minus = event->key() == Qt::Key_Minus && !(event->modifiers() & Qt::KeypadModifier);
    // Goes through setClockwise, so each turn also resets the preview counter.
    const auto turn = [this] {
        setClockwise(!dirOpt_[1]->isChecked());
    };
    if (minus)
        turn();
    // Whatever the key, a lone "0" is cleared so that typing replaces it. For minus, the second
    // turn cancels the first: from CCW the direction goes to CW and back to CCW, leaving only the
    // sign to be typed. In a box holding "90" a minus turns CCW to CW once.
    if (box->text() == QLatin1String("0")) {
        box->clear();
        if (minus)
            turn();
    }
}

// The first axis has to be set before the second. Going from XY to YX, the first list becomes Y
// and clashes with the second, so comboListX_Click clears the second, which is then set to X. A
// letter that is not in the list gives index -1, meaning no selection.
void frmProgMotCir::choosePlane(const QString& first, const QString& second)
{
    comboListX_->setCurrentIndex(comboListX_->findText(first));
    comboListX_Click();
    comboListY_->setCurrentIndex(comboListY_->findText(second));
    comboListY_Click();
}

void frmProgMotCir::comboListX_Click()
{
    LabDeg1_Click(4);
    LabDeg1_Click(5);
    // Two equal axes span no plane, so the second choice is dropped and the user has to pick it
    // again; btnAdd_Click refuses to go on until then.
    if (comboListX_->currentIndex() == comboListY_->currentIndex())
        comboListY_->setCurrentIndex(-1);
    const int axis = AxisOfLetter(comboListX_->currentText());
    // Choosing a first axis replaces the acceleration and deceleration in the boxes with that
    // axis's defaults. While a line is being loaded they are left alone.
    if (state().LoadingLine == 0 && axis >= 0) {
        Text1_[Accel]->setText(AccelDefaults().DefaultAccel[std::size_t(axis)]);
        Text1_[Decel]->setText(AccelDefaults().DefaultDecel[std::size_t(axis)]);
    }
    setUnits(axis);
}

void frmProgMotCir::comboListY_Click()
{
    LabDeg1_Click(4);
    LabDeg1_Click(5);
    // On a clash it is again the second list that is cleared, here the choice just made, so the
    // first axis stands.
    if (comboListX_->currentIndex() == comboListY_->currentIndex())
        comboListY_->setCurrentIndex(-1);
}

// Runs for user clicks on all six labels, but only 4 (first axis) and 5 (second axis) carry an
// axis direction. The axis handlers also call it, so that the captions take up the newly chosen
// letters.
void frmProgMotCir::LabDeg1_Click(int Index)
{
    if (Index != 4 && Index != 5)
        return;
    ClickLabel* label = Picture1_->LabDeg1(Index);
    const QString axis = (Index == 4 ? comboListX_ : comboListY_)->currentText();
    label->setText(ArcPreview::FlipSignLabel(Index, label->text(), axis));
}

// A continued move takes no acceleration, deceleration or smoothness of its own, so those controls
// are greyed; speed stays editable. btnAdd_Click follows the same rule when it skips filling an
// empty smoothness.
void frmProgMotCir::optVM_Click()
{
    const bool enabled = !optVM_->isChecked();
    for (int index : {Accel, Decel}) {
        Text1_[std::size_t(index)]->setEnabled(enabled);
        Label1_[std::size_t(index)]->setEnabled(enabled);
    }
    smoothness_->setEnabled(enabled);
}

void frmProgMotCir::dirOpt_Click()
{
    sweepSign_ = dirOpt_[1]->isChecked() ? QStringLiteral("-") : QString();
    DemoPlaceCount = 0;
}

// The two axis labels decide the frame. If they form no known frame, the last picture simply
// stays.
void frmProgMotCir::UpdateMoveDemo()
{
    const std::optional<ArcPreview::Frame> frame =
        ArcPreview::FrameOf(Picture1_->LabDeg1(4)->text(), Picture1_->LabDeg1(5)->text());
    if (!frame)
        return;
    if (!ArcPreview::LeftZero(*frame)) {
        // The captions must be written before the call below, because CtlMoveDemo1 reads label 3
        // to tell the two right-zero frames apart.
        Picture1_->setDegreeCaptions(ArcPreview::DegreeCaptions(*frame));
        CtlMoveDemo1();
        return;
    }
    const ArcPreview::Inputs inputs{Text1_[Start]->text(), Text1_[Sweep]->text(), dirOpt_[1]->isChecked()};
    Picture1_->showPicture(ArcPreview::Draw(*frame, inputs, DemoPlaceCount));
}

void frmProgMotCir::CtlMoveDemo1()
{
    const ArcPreview::Frame frame = Picture1_->LabDeg1(3)->text() == QLatin1String("270")
        ? ArcPreview::Frame::MinusMinus
        : ArcPreview::Frame::MinusPlus;
    const ArcPreview::Inputs inputs{Text1_[Start]->text(), Text1_[Sweep]->text(), dirOpt_[1]->isChecked()};
    Picture1_->showPicture(ArcPreview::Draw(frame, inputs, DemoPlaceCount));
}

// The order matters. choosePlane runs the axis handlers, which can overwrite acceleration and
// deceleration and which rewrite labels 4 and 5, so the fields and saved labels are put in after
// it. A plane of "XY" splits into "X" and "Y".
void frmProgMotCir::setValues(const Move& values)
{
    setContinued(values.continued);
    choosePlane(values.plane.left(1), values.plane.mid(1, 1));
    optVE_[values.continuousToNext ? 1 : 0]->setChecked(true);
    loadFields(Fields(), moveBoxes_, values);
    smoothness_->load(values.smoothness);
    // A move without saved labels keeps the captions that choosePlane has just produced.
    if (!values.firstLabel.isEmpty()) {
        Picture1_->LabDeg1(4)->setText(values.firstLabel);
        Picture1_->LabDeg1(5)->setText(values.secondLabel);
    }
    setClockwise(values.clockwise);
    noTrippoint_ = values.noTrippoint;
}

void frmProgMotCir::setContinued(bool continued)
{
    optVM_->setChecked(continued);
    optVM_Click();
}

void frmProgMotCir::setClockwise(bool clockwise)
{
    dirOpt_[clockwise ? 1 : 0]->setChecked(true);
    dirOpt_Click();
}

// Takes everything as displayed, unit captions included, and checks nothing. The direction travels
// in its own flag, apart from the sweep text, which is why btnAdd_Click removes a minus sign
// before calling this.
CircularMove::Move frmProgMotCir::currentMove() const
{
    Move move;
    readFields(Fields(), moveBoxes_, move);
    move.radiusUnit = motUnit_[3]->text();
    move.speedUnit = motUnit_[0]->text();
    move.accelUnit = motUnit_[1]->text();
    move.decelUnit = motUnit_[2]->text();
    move.smoothness = smoothness_->text();
    move.plane = plane();
    move.firstLabel = Picture1_->LabDeg1(4)->text();
    move.secondLabel = Picture1_->LabDeg1(5)->text();
    move.clockwise = dirOpt_[1]->isChecked();
    move.continued = optVM_->isChecked();
    move.continuousToNext = optVE_[1]->isChecked();
    move.noTrippoint = noTrippoint_;
    return move;
}

// Checks come first, so a refused ADD changes nothing. The boxes are then tidied and the trippoint
// question is settled before currentMove() reads them, since the row is worded from that result.
bool frmProgMotCir::btnAdd_Click()
{
    ProgramState& s = state();
    if (comboListX_->currentIndex() < 0 || comboListY_->currentIndex() < 0
        || comboListX_->currentIndex() == comboListY_->currentIndex()) {
        message(SameAxes);
        return false;
    }
    // The title row counts as well. With fewer than kMoveEndCells rows here, the flag index used
    // below, the row count minus one, stays under kMoveEndCells.
    if (myList_->count() >= kMoveEndCells) {
        message(TooManyMoves);
        return false;
    }
    btnDone_->show();
    btnCancel_->hide();

    // A sweep of -90 becomes 90 with CW selected. CW is set outright, not toggled, so a direction
    // that was already CW stays CW.
    if (Basic::Val(Text1_[Sweep]->text()) < 0) {
        Text1_[Sweep]->setText(Basic::PlainDecimal(std::fabs(Basic::Val(Text1_[Sweep]->text()))));
        setClockwise(true);
    }
    // The first ADD fixes the plane: it writes the title row, keeps the scales for DONE and locks
    // both lists, so later rows share the same axes. In modify mode the lists are already locked
    // and this step is skipped.
    if (myList_->count() == 0 && (comboListX_->isEnabled() || comboListY_->isEnabled())) {
        myList_->addItem(TitleRow(plane()));
        scales_ = PlaneScales(plane(), AxisSetup());
        comboListX_->setEnabled(false);
        comboListY_->setEnabled(false);
    }
    for (int index : {Start, Sweep, Speed, Radius}) {
        ValueBox* box = Text1_[std::size_t(index)];
        // Numbers are rewritten as plain decimals, while variable names must reach the row
        // unchanged.
        if (!Basic::IsVariable(box->text()))
            box->setText(Basic::PlainDecimal(Basic::Val(box->text())));
    }
    if (!optVM_->isChecked())
        smoothness_->fillEmpty();

    // On a first ADD the title row may already be in the list, so a single row starting with #
    // still means that no move has been added.
    const bool noMoveYet = myList_->count() == 0 || (myList_->count() == 1 && myList_->item(0)->text().startsWith(u'#'));
    // Asked only for a first move that ends the sequence, and not while viewing code. The answer
    // has to be known before the row is built, as currentMove() copies noTrippoint_.
    if (optVE_[0]->isChecked() && noMoveYet && s.ViewCodeMode != -1)
        if (message(TrippointQuestion, MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes)
            noTrippoint_ = true;
    const QString row = MoveRow(currentMove());
    myList_->addItem(row);
    // Flags are stored by list row. With a title row in place the first arc uses cell 1; in modify
    // mode, without one, it uses cell 0.
    VectorMoves().MoveEndFlags[std::size_t(myList_->count() - 1)] = optVE_[1]->isChecked() ? 1 : 0;
    optVM_->setEnabled(false);
    if (s.ViewCodeMode != -1)
        model().AddMultLinToLis(TitleRow(plane(), optVM_->isChecked()), row, FormName);
    UpdateMoveDemo();
    return true;
}

void frmProgMotCir::btnDone_Click()
{
    ProgramState& s = state();
    const bool modifying = s.ModifyMode == -1;
    const bool viewCode = s.ViewCodeMode == -1;
    // Modifying has no ADD button, so the edited values become a row here; if they are refused,
    // the dialog stays open.
    if (modifying && !btnAdd_Click())
        return;
    // In modify mode the ADD step has just hidden CANCEL.
    btnCancel_->show();

    const bool editing = modifying || viewCode;
    DoneInput in;
    for (int i = 0; i < myList_->count(); ++i)
        in.listing.append(myList_->item(i)->text());
    in.move = currentMove();
    in.moveEndFlags = &VectorMoves().MoveEndFlags;
    // scales_ is filled only by a first ADD that writes the title row. Modifying skips that step,
    // so the scales are worked out afresh from the plane.
    in.scales = editing ? PlaneScales(plane(), AxisSetup()) : scales_;
    DoneStatement done;
    done.record = DoneRecord(in);
    // View Code shows what is saved and downloaded: the code of the rebuild.
    if (viewCode)
        done.record.CmdText = RebuildStatement(QStringList{TitleRow(plane())} + in.listing, AxisSetup()).CmdText;
    done.rows = in.listing;
    done.formName = FormName;
    // Outside View Code each ADD has already put its row into the program list, hence RowsPlaced.
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}
