/*
 * Lets the user describe one wait condition and turns it into statement rows and controller code.
 * The type options drive everything: tripOpt_Click applies one row of TypeStates to the frames,
 * and the two distance buttons and the axis and vector handlers then refine which boxes are
 * enabled. Those enabled states are data too, since currentWait reads them to tell a vector value
 * from an axis value. DONE has currentWait build a Wait and derives the rows and code from it. For
 * an opened statement, setStatement runs the other way and replays the same click handlers before
 * it fills in the stored values.
 */
#include "instructions/flow/dialogs/frmProgFlowTpt.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/flow/dialogs/PlacedControl.h"
#include "instructions/motion/MotionUnits.h"
#include "instructions/state/ExtendedIo.h"
#include "program/model/ProgramModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace WaitCondition;

namespace {

const QString FormName = QStringLiteral("frmProgFlowTpt");
const QString NeedsValue = QStringLiteral("Please enter a number or @ and a variable name !!!");
const QString NeedsTime = QStringLiteral("Wait time out of range !!!");
const QString NeedsInput = QStringLiteral("Please select input port !!!");

// The numbers serve three purposes at once: index into tripOpt_, row of TypeStates, and the value
// that currentWait casts to WaitCondition's Type. Reordering them means changing all three
// together.
enum Types { Position = 0, Speed = 1, Clock = 2, Motion = 3, Input = 4 };

// The controls each type leaves usable. The value boxes of the axes follow
// their options wherever the options are enabled; the type's own frame
// (motion, input, clock) is enabled for that type alone.
enum class Units { Position, Speed, None };
// One row of this table replaces a branch per type in tripOpt_Click. It describes the state right
// after the type is chosen; the button and option handlers change it from there.
struct TypeState {
    bool distanceFrames;        // the absolute and incremental frames with their buttons
    bool axisFrame;
    bool axisOptions;           // enabled (shown unless the check boxes are)
    bool axisChecks;            // the axis and sequence check boxes instead of the options
    Units units;                // the captions of the axes' unit labels
    bool vectorLabel;           // enabled (on more than one axis)
    const char* vectorCaption;  // "" keeps the caption
    unsigned lines;             // Line1 to Line5 shown, bit 0 for Line1
};
// Rows stand in the order of Types. The lines value of Motion, 0b11010, has bits 1, 3 and 4 set
// and so shows Line2, Line4 and Line5. Position starts with 0 because btnAbs_Click and
// btnIncr_Click show Line1 or Line3 themselves.
constexpr TypeState TypeStates[5] = {
    {true, true, true, false, Units::Position, false, " Vector  distance", 0},
    {false, true, true, false, Units::Speed, true, " Vector  speed", 0},
    {false, false, false, false, Units::None, false, "", 0},
    {false, true, false, true, Units::None, false, "", 0b11010},
    {false, false, false, false, Units::None, false, "", 0},
};

// The input list refills itself each time it drops down.
class InputList : public QComboBox {
public:
    InputList(QWidget* parent, std::function<void()> refill)
        : QComboBox(parent)
        , refill_(std::move(refill))
    {
    }
    void showPopup() override
    {
        // The refill has to come first, so that the popup opens with the items the I/O set-up
        // offers at that moment.
        refill_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> refill_;
};

// Works for controls whose constructor takes a caption and then a parent. The Qt parent owns the
// control, so nothing here is deleted by hand.
template <class Control>
Control* control(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    return Placed(new Control(caption, parent), name, twips);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    return control<QGroupBox>(parent, name, caption, twips);
}

// An option chosen by the program: its click handling runs as for a person's click.
void choose(QRadioButton* option)
{
    // setChecked does not emit clicked, and the handlers are connected to clicked, so the signal
    // is sent by hand. It goes out even when the option was already checked, which lets callers
    // use this to reapply a state.
    option->setChecked(true);
    emit option->clicked(true);
}

}  // namespace

frmProgFlowTpt::frmProgFlowTpt(ProgramModel& model)
    : InstructionDialog(FormName, QStringLiteral("Wait For Condition"), {7284, 6120},
                        QStringLiteral("Trippoint Control - Message"), model)
{
    static const char* const types[] = {"Position", "Speed", "Clock", "Motion", "Input"};
    QGroupBox* typeFrame = frame(this, QStringLiteral("Frame1"), QStringLiteral(" T&ype "), {120, 60, 7035, 555});
    for (int i = 0; i < 5; ++i) {
        tripOpt_[std::size_t(i)] = control<QRadioButton>(typeFrame, QStringLiteral("tripOpt(%1)").arg(i),
                                                         QString::fromLatin1(types[i]),
                                                         {240 + i * 1380, 240, 1215, 255});
        // The signal is clicked and not toggled, so a plain setChecked elsewhere changes the mark
        // without running the handler.
        connect(tripOpt_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { tripOpt_Click(i); });
    }
    QGroupBox* define =
        frame(this, QStringLiteral("Frame2"), QStringLiteral(" &Define Trippoint "), {120, 660, 7035, 4815});

    frAbs_ = frame(define, QStringLiteral("frAbs"), QStringLiteral(" A&bsolute "), {120, 240, 3315, 1455});
    btnAbs_ = control<QPushButton>(frAbs_, QStringLiteral("btnAbs"), QStringLiteral("After Absolute Position"),
                                   {120, 270, 3075, 375});
    connect(btnAbs_, &QPushButton::clicked, this, &frmProgFlowTpt::btnAbs_Click);
    static const char* const absolute[] = {"Forward", "Reverse", "None"};
    // These options have no handler: they change no other control, and currentWait reads them when
    // DONE is pressed.
    for (int i = 0; i < 3; ++i)
        absOpt_[std::size_t(i)] = control<QRadioButton>(frAbs_, QStringLiteral("absOpt(%1)").arg(i),
                                                        QString::fromLatin1(absolute[i]),
                                                        {240, 690 + i * 240, 2895, 240});

    frIncre_ = frame(define, QStringLiteral("frIncre"), QStringLiteral(" &Incremental "), {3540, 240, 3375, 1455});
    btnIncr_ = control<QPushButton>(frIncre_, QStringLiteral("btnIncr"),
                                    QStringLiteral("After Relative 1-Axis or Vector Distance"), {120, 270, 3135, 375});
    connect(btnIncr_, &QPushButton::clicked, this, &frmProgFlowTpt::btnIncr_Click);
    static const char* const incremental[] = {"Distance from the start of the move",
                                              "Distance from last distance trippoint", "Relative vector distance"};
    for (int i = 0; i < 3; ++i) {
        incrOpt_[std::size_t(i)] = control<QRadioButton>(frIncre_, QStringLiteral("incrOpt(%1)").arg(i),
                                                         QString::fromLatin1(incremental[i]),
                                                         {240, 690 + i * 240, 3015, 240});
        connect(incrOpt_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { incrOpt_Click(i); });
    }

    frAxis_ = frame(define, QStringLiteral("frAxis"), QStringLiteral(" &Axis and Sequence"), {120, 1800, 3315, 1935});
    for (int i = 0; i < 4; ++i) {
        const QString letter(QChar(u"XYZW"[i]));
        axisOpt_[std::size_t(i)] =
            control<QRadioButton>(frAxis_, QStringLiteral("axisOpt(%1)").arg(i), letter,
                                  {120, 240 + i * 330, 555, 285});
        connect(axisOpt_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { axisOpt_Click(i); });
        // Each check box lies exactly on top of the option for the same axis. tripOpt_Click shows
        // one set and hides the other, so the two must never be made visible together.
        axisChk_[std::size_t(i)] =
            control<QCheckBox>(frAxis_, QStringLiteral("axisChk(%1)").arg(i), letter, {120, 240 + i * 330, 555, 285});
        txtValue_[std::size_t(i)] = new ValueBox(QStringLiteral("txtValue(%1)").arg(i), frAxis_);
        PlaceTwips(txtValue_[std::size_t(i)], 780, 240 + i * 330, 1095, 285);
        unitLbl_[std::size_t(i)] = control<QLabel>(frAxis_, QStringLiteral("unitLbl(%1)").arg(i), QString(),
                                                   {1980, 255 + i * 330, 1215, 255});
    }
    axisChk_[4] = control<QCheckBox>(frAxis_, QStringLiteral("axisChk(4)"), QStringLiteral("S"),
                                     {120, 1560, 555, 285});
    vecLbl_ = control<QLabel>(frAxis_, QStringLiteral("vecLbl"), QStringLiteral("Vector distance"),
                              {120, 1575, 1455, 255});
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release and calls
    // veclbl_Click.
    vecLbl_->installEventFilter(this);
    txtValue_[4] = new ValueBox(QStringLiteral("txtValue(4)"), frAxis_);
    PlaceTwips(txtValue_[4], 1620, 1560, 735, 285);
    unitLbl_[4] = control<QLabel>(frAxis_, QStringLiteral("unitLbl(4)"), QString(), {2430, 1575, 765, 255});
    for (ValueBox* box : txtValue_) {
        box->setText(QStringLiteral("0"));
        box->setRule(&InputFilter::MotionValue);
    }

    frMot_ = frame(define, QStringLiteral("frMot"), QStringLiteral(" &Motion "), {3540, 1800, 3375, 855});
    motOpt_[0] = control<QRadioButton>(frMot_, QStringLiteral("motOpt(0)"), QStringLiteral("After motion complete"),
                                       {120, 270, 3135, 255});
    motOpt_[1] = control<QRadioButton>(frMot_, QStringLiteral("motOpt(1)"),
                                       QStringLiteral("After motion complete - in position"), {120, 540, 3135, 255});
    motOpt_[0]->setChecked(true);

    frInp_ = frame(define, QStringLiteral("frInp"), QStringLiteral(" In&put "), {3540, 2760, 3375, 735});
    control<QLabel>(frInp_, QStringLiteral("Label1"), QStringLiteral("After input"), {120, 330, 855, 255});
    inList_ = new InputList(frInp_, [this] { fillInputList(); });
    inList_->setObjectName(QStringLiteral("inList"));
    inList_->setEditable(true);
    // Text typed by the user stays in the edit field and does not become a list item; currentWait
    // checks it against inputItems instead.
    inList_->setInsertPolicy(QComboBox::NoInsert);
    PlaceTwips(inList_, 1020, 300, 855, 315);
    inList_->lineEdit()->clear();
    control<QLabel>(frInp_, QStringLiteral("Label2"), QStringLiteral("goes"), {1920, 330, 435, 255});
    inStatus_ = new QComboBox(frInp_);
    inStatus_->setObjectName(QStringLiteral("inStatus"));
    inStatus_->addItems({QStringLiteral("LOW"), QStringLiteral("HIGH")});
    // Filling the list selects its first item. Going back to -1 leaves the level unset, so that
    // currentWait can insist on a deliberate choice.
    inStatus_->setCurrentIndex(-1);
    PlaceTwips(inStatus_, 2400, 300, 855, 315);

    frClk_ = frame(define, QStringLiteral("frClk"), QStringLiteral(" C&lock "), {120, 3840, 6795, 855});
    control<QLabel>(frClk_, QStringLiteral("Label3"), QStringLiteral("Set reference time at"), {120, 375, 1695, 255});
    control<QLabel>(frClk_, QStringLiteral("Label4"), QStringLiteral("ms  and wait for "), {2940, 375, 1455, 255});
    control<QLabel>(frClk_, QStringLiteral("Label5"), QStringLiteral("ms"), {5520, 375, 375, 255});
    for (int i = 0; i < 2; ++i) {
        ValueBox* box = new ValueBox(QStringLiteral("txtTime(%1)").arg(i), frClk_);
        PlaceTwips(box, i == 0 ? 1860 : 4440, 345, 975, 315);
        box->setText(QStringLiteral("0"));
        // A negative time is reported and its absolute value returned: -250 gives 250. Other text
        // comes back with only its control characters removed, so whether it is a valid time is
        // left to IsTimeText at DONE.
        box->setRule([this](const QString& text) {
            const QString clean = InputFilter::WithoutControlCharacters(text);
            if (Basic::Val(clean) < 0) {
                message(QStringLiteral("Please enter positive value!!!"));
                return Basic::DoubleText(std::fabs(Basic::Val(clean)));
            }
            return clean;
        });
        txtTime_[std::size_t(i)] = box;
    }

    // Line1 and Line3 lead from the absolute and the incremental frame down
    // to the axes; Line2, Line4 and Line5 from the axes to the motion frame.
    static constexpr QRect linePlaces[5] = {{1680, 1710, 15, 75}, {3450, 2100, 75, 15}, {5220, 1710, 15, 75},
                                            {3450, 2400, 75, 15}, {3450, 2700, 75, 15}};
    for (int i = 0; i < 5; ++i) {
        auto* line = Placed(new QFrame(define), QStringLiteral("Line%1").arg(i + 1), linePlaces[i]);
        // The longer side decides the direction: 15 by 75 twips gives a vertical line, 75 by 15 a
        // horizontal one.
        line->setFrameShape(linePlaces[i].width() > linePlaces[i].height() ? QFrame::HLine : QFrame::VLine);
        line->hide();
        lines_[std::size_t(i)] = line;
    }

    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 2040, 5580, 1575, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3780, 5580, 1575, 375);
    addHelpButton(5520, 5580, 1575, 375);

    // The load state.
    for (int axis = 0; axis <= maxAxis(); ++axis) {
        // An axis without captions gets empty ones, and entries above maxAxis() keep their empty
        // default.
        const std::optional<UnitCaptions> units = AxisUnitCaptions(axis);
        posUnit_[std::size_t(axis)] = units ? units->length : QString();
        speedUnit_[std::size_t(axis)] = units ? units->speed : QString();
    }
    // The first axis is checked before tripOpt_Click runs, because the enableAxisBoxes call inside
    // it looks at the checked option to decide which value box to enable.
    axisOpt_[0]->setChecked(true);
    tripOpt_[0]->setChecked(true);
    // Called directly since setChecked above sends no clicked signal. distMode_ is still 0
    // afterwards, so DONE refuses until one of the two distance buttons has been pressed.
    tripOpt_Click(Position);
    incrOpt_[0]->setChecked(true);
    absOpt_[2]->setChecked(true);
    tripOpt_[0]->setFocus();
}

int frmProgFlowTpt::maxAxis() const
{
    // The result is a highest index, not a count: 0 means one axis. The limits keep it inside the
    // four-element axis arrays whatever the set-up holds.
    return qBound(0, App().MaxAxisIndex, 3);
}

// Enables the value box and unit label of the checked axis and disables those of the others.
// isEnabled() is also false while the enclosing frame is disabled, so callers must set the frame
// and the options before they call this.
void frmProgFlowTpt::enableAxisBoxes()
{
    for (int axis = 0; axis < 4; ++axis) {
        const bool on = axis <= maxAxis() && axisOpt_[std::size_t(axis)]->isChecked()
            && axisOpt_[std::size_t(axis)]->isEnabled();
        txtValue_[std::size_t(axis)]->setEnabled(on);
        unitLbl_[std::size_t(axis)]->setEnabled(on);
    }
}

void frmProgFlowTpt::tripOpt_Click(int Index)
{
    // Only the table lookup is limited to the five rows; tripType_ takes the index as given.
    const TypeState& type = TypeStates[qBound(0, Index, 4)];
    tripType_ = Index;
    btnAbs_->setVisible(type.distanceFrames);
    btnIncr_->setVisible(type.distanceFrames);
    // Leaving Position forgets the distance mode, so after coming back the user has to press one
    // of the two buttons again.
    if (!type.distanceFrames)
        distMode_ = 0;
    frAbs_->setEnabled(type.distanceFrames);
    frIncre_->setEnabled(type.distanceFrames);
    // Both option groups stay disabled until btnAbs_Click or btnIncr_Click enables the one that
    // belongs to its button.
    for (QRadioButton* option : absOpt_)
        option->setEnabled(false);
    for (QRadioButton* option : incrOpt_)
        option->setEnabled(false);
    // This comes before the loop and enableAxisBoxes: as long as the frame is disabled, its
    // options report themselves disabled and no value box would be enabled.
    frAxis_->setEnabled(type.axisFrame);
    for (int axis = 0; axis < 4; ++axis) {
        const bool present = axis <= maxAxis();
        axisOpt_[std::size_t(axis)]->setVisible(!type.axisChecks);
        // With maxAxis() at 1, X and Y are usable while Z and W stay visible but disabled.
        axisOpt_[std::size_t(axis)]->setEnabled(present && type.axisOptions);
        if (present)
            unitLbl_[std::size_t(axis)]->setText(type.units == Units::Position ? posUnit_[std::size_t(axis)]
                                                 : type.units == Units::Speed  ? speedUnit_[std::size_t(axis)]
                                                                               : QString());
        axisChk_[std::size_t(axis)]->setVisible(type.axisChecks);
        axisChk_[std::size_t(axis)]->setEnabled(type.axisChecks && present);
    }
    enableAxisBoxes();
    axisChk_[4]->setVisible(type.axisChecks);
    axisChk_[4]->setEnabled(type.axisChecks);
    // The vector box starts disabled for every type. For a speed veclbl_Click enables it, for a
    // distance incrOpt_Click does.
    txtValue_[4]->setEnabled(false);
    unitLbl_[4]->setEnabled(false);
    // A vector has no unit of its own here, so it borrows the speed caption of the first axis.
    if (type.units == Units::Speed)
        unitLbl_[4]->setText(speedUnit_[0]);
    vecLbl_->setVisible(!type.axisChecks);
    vecLbl_->setEnabled(type.vectorLabel && maxAxis() > 0);
    if (*type.vectorCaption)
        vecLbl_->setText(QString::fromLatin1(type.vectorCaption));
    for (int i = 0; i < 5; ++i)
        lines_[std::size_t(i)]->setVisible(type.lines & (1u << i));
    frMot_->setEnabled(Index == Motion);
    frInp_->setEnabled(Index == Input);
    frClk_->setEnabled(Index == Clock);
}

void frmProgFlowTpt::btnAbs_Click()
{
    distMode_ = 1;
    btnAbs_->hide();
    btnIncr_->show();
    for (QRadioButton* option : absOpt_)
        option->setEnabled(true);
    for (QRadioButton* option : incrOpt_)
        option->setEnabled(false);
    // Running incrOpt_Click(0) gives the axis options back and disables the vector box, in case
    // the relative vector distance was chosen before. Without it the absolute position would have
    // no axis to choose.
    choose(incrOpt_[0]);
    lines_[0]->show();
    lines_[2]->hide();
}

void frmProgFlowTpt::btnIncr_Click()
{
    distMode_ = 2;
    btnIncr_->hide();
    btnAbs_->show();
    for (QRadioButton* option : absOpt_)
        option->setEnabled(false);
    // The first two options work with a single axis; the vector distance is offered only when
    // there are at least two.
    for (int i = 0; i < 3; ++i)
        incrOpt_[std::size_t(i)]->setEnabled(i < 2 || maxAxis() > 0);
    // Starts from the distance since the start of the move, so that the axis options and boxes are
    // in a known state whatever was checked before.
    choose(incrOpt_[0]);
    lines_[2]->show();
    lines_[0]->hide();
    vecLbl_->setEnabled(false);
    txtValue_[4]->setEnabled(false);
    unitLbl_[4]->setEnabled(false);
}

// Swaps between axis values and the vector value: index 2 disables the axis options, and
// enableAxisBoxes then disables their boxes too, while box 4 takes over. Indexes 0 and 1 do the
// reverse. The vector distance is shown in the length unit of the first axis.
void frmProgFlowTpt::incrOpt_Click(int Index)
{
    const bool vector = Index == 2;
    for (int axis = 0; axis <= maxAxis(); ++axis)
        axisOpt_[std::size_t(axis)]->setEnabled(!vector);
    enableAxisBoxes();
    txtValue_[4]->setEnabled(vector);
    unitLbl_[4]->setEnabled(vector);
    vecLbl_->setEnabled(vector);
    if (vector)
        unitLbl_[4]->setText(posUnit_[0]);
}

// Switches a speed from one axis to the vector. Box 4 is enabled, and with no axis option checked
// enableAxisBoxes disables the four axis boxes.
void frmProgFlowTpt::veclbl_Click()
{
    txtValue_[4]->setEnabled(true);
    unitLbl_[4]->setEnabled(true);
    for (int axis = 0; axis <= maxAxis(); ++axis) {
        QRadioButton* option = axisOpt_[std::size_t(axis)];
        // An auto-exclusive group does not let its checked button be unchecked, so the exclusivity
        // is lifted for that one call and then restored.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    enableAxisBoxes();
}

void frmProgFlowTpt::axisOpt_Click(int Index)
{
    // Picking an axis takes back the vector speed. The disabled box 4 is what tells currentWait to
    // use the axis value.
    if (tripType_ == Speed && vecLbl_->isEnabled()) {
        txtValue_[4]->setEnabled(false);
        unitLbl_[4]->setEnabled(false);
    }
    enableAxisBoxes();
    txtValue_[std::size_t(Index)]->setFocus();
}

bool frmProgFlowTpt::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on below, so the label handles it as usual. A disabled label is
    // ignored, which keeps the vector out of reach on a single axis.
    if (watched == vecLbl_ && event->type() == QEvent::MouseButtonRelease && vecLbl_->isEnabled())
        veclbl_Click();
    return InstructionDialog::eventFilter(watched, event);
}

// Inputs 1 to 8 and 49 to 96 are listed in any set-up; the three banks between 25 and 48 appear
// only when extended I/O is on and their direction is 2. With only the first bank so set the list
// holds #1 to #8, #25 to #32 and #49 to #96. The same list fills the popup and validates the typed
// input.
QStringList frmProgFlowTpt::inputItems() const
{
    QStringList items;
    auto add = [&items](int from, int to) {
        for (int n = from; n <= to; ++n)
            items.append(u'#' + QString::number(n));
    };
    add(1, 8);
    const ExtendedIoState& io = ExtendedIo();
    if (io.ExtIOEnabled == -1) {
        if (io.ExtIOBankDir1 == 2)
            add(25, 32);
        if (io.ExtIOBankDir2 == 2)
            add(33, 40);
        if (io.ExtIOBankDir3 == 2)
            add(41, 48);
    }
    add(49, 96);
    return items;
}

void frmProgFlowTpt::fillInputList()
{
    // Clearing and refilling the list also changes the edit field, so its text is saved here and
    // put back last.
    const QString typed = inList_->currentText();
    inList_->clear();
    inList_->addItems(inputItems());
    inList_->setEditText(typed);
}

// Reads the controls without changing them. The refusal must be empty on entry, because any text
// in it at the end makes the result empty.
std::optional<Wait> frmProgFlowTpt::currentWait(QString& refusal) const
{
    Wait w;
    w.type = Type(tripType_);
    int axis = 0;
    // Counts down so that the lowest checked axis wins; with none checked the axis stays 0.
    for (int i = maxAxis(); i >= 0; --i)
        if (axisOpt_[std::size_t(i)]->isChecked())
            axis = i;
    // The unit is taken from the label as shown, so a unit that setValues put there from an opened
    // statement is carried over into the new rows.
    auto takeValue = [&](int box) {
        w.value = txtValue_[std::size_t(box)]->text();
        w.unit = unitLbl_[std::size_t(box)]->text();
        if (!IsValueText(w.value))
            refusal = NeedsValue;
    };
    switch (w.type) {
    case Type::Position:
        if (distMode_ == 0) {
            refusal = QStringLiteral("Please select absolute or relative distance trippoint !!!");
        } else if (distMode_ == 2 && incrOpt_[2]->isChecked() && txtValue_[4]->isEnabled()) {
            w.trip = Trip::VectorDistance;
            takeValue(4);
        } else {
            w.axis = axis;
            // The third option, None, stands for passing the position in either direction and maps
            // to Trip::Absolute.
            if (distMode_ == 1)
                w.trip = absOpt_[0]->isChecked() ? Trip::Forward
                    : absOpt_[1]->isChecked()    ? Trip::Reverse
                                                 : Trip::Absolute;
            else
                w.trip = incrOpt_[1]->isChecked() ? Trip::LastTrippoint : Trip::StartOfMove;
            takeValue(axis);
        }
        break;
    case Type::Speed:
        // No separate flag records the vector choice; the enabled state of box 4 does. Code that
        // enables or disables that box therefore also changes what DONE writes.
        w.vector = vecLbl_->isEnabled() && txtValue_[4]->isEnabled();
        if (!w.vector)
            w.axis = axis;
        takeValue(w.vector ? 4 : axis);
        break;
    case Type::Clock:
        w.refTime = txtTime_[0]->text();
        w.waitTime = txtTime_[1]->text();
        if (!IsTimeText(w.refTime) || !IsTimeText(w.waitTime))
            refusal = NeedsTime;
        break;
    case Type::Motion:
        // The letters follow the axis order and not the order of ticking, with S last: ticking S,
        // Z and then X gives XZS. Only axes up to maxAxis() count, even if a hidden one is
        // checked.
        for (int i = 0; i <= maxAxis(); ++i)
            if (axisChk_[std::size_t(i)]->isChecked())
                w.letters += axisChk_[std::size_t(i)]->text();
        if (axisChk_[4]->isChecked())
            w.letters += u'S';
        w.inPosition = motOpt_[1]->isChecked();
        if (w.letters.isEmpty())
            refusal = QStringLiteral("Please select axis first !!!");
        break;
    case Type::Input: {
        const QString typed = Basic::Trim(inList_->currentText());
        const qsizetype hash = typed.indexOf(u'#');
        // Takes what follows the first #, or the whole text if there is none, so both 5 and #5
        // give 5. An entry of 12 becomes #12, which is not in the list, and is refused.
        w.input = Basic::Trim(hash < 0 ? typed : typed.mid(hash + 1));
        w.low = inStatus_->currentIndex() == 0;
        if (typed.isEmpty() || !inputItems().contains(u'#' + w.input))
            refusal = NeedsInput;
        else if (inStatus_->currentIndex() < 0)
            refusal = QStringLiteral("Please select input port logic level !!!");
        break;
    }
    }
    if (!refusal.isEmpty())
        return std::nullopt;
    return w;
}

void frmProgFlowTpt::btnDone_Click()
{
    state().LastMultiLineForm.clear();
    Waits().ScratchVectorScale = VectorScaleOf(AxisSetup());
    DoneStatement done;
    done.formName = FormName;
    // This path reads no controls and runs no checks: edits made in the dialog do not affect the
    // code shown.
    if (state().ViewCodeMode == -1) {
        // View Code shows what is saved and downloaded: the rebuild's record.
        done.record = RebuildStatement(openedTitle_, openedContinuation_);
        done.rows = QStringList{openedTitle_};
        finishStatement(done);
        return;
    }
    QString refusal;
    const std::optional<Wait> wait = currentWait(refusal);
    if (!wait) {
        message(refusal);
        return;
    }
    done.rows = RowsOf(*wait);
    done.record.InstType = Kind;
    done.record.NumLines = qint16(done.rows.size());
    // The rows are joined without a separator, while NumLines keeps how many there were.
    done.record.StmtText = done.rows.join(QString());
    done.record.CmdText = CodeText(*wait, AxisSetup());
    // The rows are replaced here first, so finishStatement is told through RowsPlaced that they
    // are already in place. If the replacement fails, the dialog closes and nothing is finished.
    if (state().ModifyMode == -1) {
        // The whole statement is replaced, whichever of its rows was opened.
        if (!model().ReplaceStatementRows(done.rows)) {
            close();
            return;
        }
        finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
        return;
    }
    finishStatement(done, DoneOption::RebuildAfterPlacement);
}

// The raw rows are kept beside the filled controls because View Code rebuilds its record from them
// and not from the controls.
void frmProgFlowTpt::setStatement(const QString& title, const QString& continuation)
{
    openedTitle_ = title;
    openedContinuation_ = continuation;
    setValues(ReadRows(title, continuation));
}

void frmProgFlowTpt::setValues(const Wait& w)
{
    // Has to run after the handlers: tripOpt_Click and incrOpt_Click write the configured unit
    // captions, which would overwrite the unit stored in the statement.
    auto fillAxis = [this](int box, const Wait& wait) {
        txtValue_[std::size_t(box)]->setText(wait.value);
        unitLbl_[std::size_t(box)]->setText(wait.unit);
    };
    switch (w.type) {
    case Type::Position:
        choose(tripOpt_[Position]);
        // Run for every position wait; the relative ones then switch over through btnIncr_Click,
        // which disables the absolute options again.
        btnAbs_Click();
        if (w.trip == Trip::Forward || w.trip == Trip::Reverse || w.trip == Trip::Absolute) {
            absOpt_[w.trip == Trip::Forward ? 0 : w.trip == Trip::Reverse ? 1 : 2]->setChecked(true);
        } else {
            btnIncr_Click();
            choose(incrOpt_[w.trip == Trip::StartOfMove ? 0 : w.trip == Trip::LastTrippoint ? 1 : 2]);
        }
        if (w.trip == Trip::VectorDistance) {
            fillAxis(4, w);
        } else if (w.axis >= 0 && w.axis <= maxAxis() && !w.value.isEmpty()) {
            // An axis beyond the present set-up fails the test above, and the controls then keep
            // the state the handlers left.
            choose(axisOpt_[std::size_t(w.axis)]);
            fillAxis(w.axis, w);
        }
        break;
    case Type::Speed:
        choose(tripOpt_[Speed]);
        if (w.vector) {
            // Called as if the label had been clicked, so that the axis options are cleared and
            // box 4 is enabled before its value is filled in.
            veclbl_Click();
            fillAxis(4, w);
        } else if (w.axis >= 0 && w.axis <= maxAxis()) {
            choose(axisOpt_[std::size_t(w.axis)]);
            fillAxis(w.axis, w);
        }
        break;
    case Type::Clock:
        choose(tripOpt_[Clock]);
        // A one-row clock has no wait time: its box keeps its "0".
        for (int i = 0; i < 2; ++i) {
            const QString& time = i == 0 ? w.refTime : w.waitTime;
            if (!time.isEmpty())
                txtTime_[std::size_t(i)]->setText(time);
        }
        break;
    case Type::Motion:
        motOpt_[w.inPosition ? 1 : 0]->setChecked(true);
        choose(tripOpt_[Motion]);
        for (int i = 0; i < 4; ++i)
            axisChk_[std::size_t(i)]->setChecked(w.letters.contains(QChar(u"XYZW"[i])));
        axisChk_[4]->setChecked(w.letters.contains(u'S'));
        break;
    case Type::Input:
        // Set as text and not as an index, since the list is empty until its first popup. An input
        // that the set-up no longer offers is still shown, but currentWait refuses it.
        inList_->setEditText(u'#' + w.input);
        inStatus_->setCurrentIndex(w.low ? 0 : 1);
        choose(tripOpt_[Input]);
        break;
    }
}
