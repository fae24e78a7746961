// The jog window's controls: the choice of axis, jog type and X-Y move on
// the left with the speed jog below them, and on the right, in one place,
// the position jog and the two X-Y frames, of which one shows at a time.
#include "jog/frmJog.h"

#include "core/shell/ControlNames.h"
#include "instructions/common/ValueBox.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Sizes in pixels. The bars are fixed in length only; the box width is the same in every frame, so
// that the columns of boxes line up.
const int VerticalBarHeight = 160;
const int HorizontalBarWidth = 160;
const int BoxWidth = 64;

// Plain text is forced because a QLabel otherwise guesses the format, and a text that looks like
// markup would be rendered instead of shown as written.
QLabel* label(const QString& text, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setTextFormat(Qt::PlainText);
    return result;
}

// A unit label wide enough for any unit's acceleration label.
QLabel* unitLabel(const QString& name, QWidget* parent)
{
    QLabel* result = label(QString(), parent);
    result->setObjectName(name);
    // The label is created empty and gets its text when an axis or a move is loaded. Reserving the
    // width now keeps the frame from shifting at that moment; it is a minimum, so a longer text
    // can still widen the label.
    result->setMinimumWidth(result->fontMetrics().horizontalAdvance(" WWW/s^2") + 2);
    return result;
}

// A box that holds exactly "0" is emptied by the first key pressed in it,
// so that typing replaces the zero.
QLineEdit* numberBox(const QString& name, QWidget* parent)
{
    auto* box = new ValueBox(name, parent);
    box->setFixedWidth(BoxWidth);
    return box;
}

// The bar keeps Qt's default range of 0 to 99 until a caller sets another. Setting the value from
// code still emits valueChanged at once when the value differs; only a drag is held back until the
// release.
QScrollBar* bar(Qt::Orientation orientation, const QString& name, QWidget* parent)
{
    auto* result = new QScrollBar(orientation, parent);
    result->setObjectName(name);
    // A drag sends its command once, at the release.
    result->setTracking(false);
    if (orientation == Qt::Vertical)
        result->setFixedHeight(VerticalBarHeight);
    else
        result->setFixedWidth(HorizontalBarWidth);
    return result;
}

QRadioButton* option(const QString& caption, const QString& name, QWidget* parent)
{
    auto* result = new QRadioButton(caption, parent);
    result->setObjectName(name);
    return result;
}

// Hands the three controls of a row back to the frame that stores them. The pointers are not
// owning: the frame is the controls' parent and deletes them.
struct BarRow {
    QScrollBar* bar;
    QLineEdit* box;
    QLabel* unit;
};

// One row of an X-Y frame: caption, horizontal bar, box and unit label,
// named `move`(index), `txt`(index) and `unit`(index) after the frame's stem.
BarRow addBarRow(QGridLayout* layout, int row, const char* caption, const char* stem, int index, int smallChange,
                 int largeChange)
{
    // The layout must already be installed on its frame, as both callers do by passing the frame
    // to the layout's constructor. Otherwise there is no parent widget to give the controls.
    QWidget* frame = layout->parentWidget();
    layout->addWidget(label(caption, frame), row, 0);
    // Kind "move", stem "Linear" and index 2 give "moveLinear(2)"; the box and the unit label of
    // that row become "txtLinear(2)" and "unitLinear(2)".
    const auto name = [stem, index](const char* kind) { return QString("%1%2(%3)").arg(kind, stem).arg(index); };
    BarRow made{bar(Qt::Horizontal, name("move"), frame), numberBox(name("txt"), frame),
                unitLabel(name("unit"), frame)};
    made.bar->setSingleStep(smallChange);
    made.bar->setPageStep(largeChange);
    layout->addWidget(made.bar, row, 1);
    layout->addWidget(made.box, row, 2);
    layout->addWidget(made.unit, row, 3);
    return made;
}

} // namespace

// The control members are null until this has run, so it must come before any load, which writes
// straight into the bars, boxes and labels.
void frmJog::buildWindow()
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName("SSPanel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    outer->addWidget(panel);

    auto* grid = new QGridLayout(panel);
    grid->addWidget(buildAxisJogFrame(panel), 0, 0);
    grid->addWidget(buildXYChoiceFrame(panel), 1, 0);
    grid->addWidget(buildSpeedFrame(panel), 2, 0);

    auto* right = new QWidget(panel);
    // A stacked layout shows the first widget added to it, so the position frame is the one in
    // view at the start. The two X-Y frames lie under it in the same place until one is made
    // current.
    rightStack_ = new QStackedLayout(right);
    rightStack_->addWidget(buildPositionFrame(right));
    rightStack_->addWidget(buildLinearFrame(right));
    rightStack_->addWidget(buildCircularFrame(right));
    grid->addWidget(right, 0, 1, 3, 1);
}

QGroupBox* frmJog::buildAxisJogFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(" Independent Axis Jog ", parent);
    auto* layout = new QHBoxLayout(frame);

    auto* axes = new QGroupBox(" Axis ", frame);
    auto* axisLayout = new QGridLayout(axes);
    auto* axisGroup = new QButtonGroup(this);
    const char* captions[4] = {" AXIS X", " AXIS Y", " AXIS Z", " AXIS W"};
    for (int index = 0; index < 4; ++index) {
        btnAxis_[index] = option(captions[index], IndexedName("btnAxis", index), axes);
        axisGroup->addButton(btnAxis_[index], index);
        // Fills the grid by columns: X and Y stand in the first column (indexes 0 and 1), Z and W
        // in the second. Index 2, for instance, lands in row 0, column 1.
        axisLayout->addWidget(btnAxis_[index], index % 2, index / 2);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(btnAxis_[index], &QRadioButton::clicked, this, [this, index] { btnAxis_Click(index); });
    }
    // Matches the initial shownAxis_ of 0. setChecked does not emit clicked, so no axis is loaded
    // and no running-program question is asked from here.
    btnAxis_[0]->setChecked(true);
    layout->addWidget(axes);

    auto* types = new QGroupBox(" Jog Type ", frame);
    auto* typeLayout = new QVBoxLayout(types);
    auto* typeGroup = new QButtonGroup(this);
    const char* typeCaptions[2] = {"Jog by Position", "Jog by Speed"};
    for (int index = 0; index < 2; ++index) {
        Option1_[index] = option(typeCaptions[index], IndexedName("Option1", index), types);
        typeGroup->addButton(Option1_[index], index);
        typeLayout->addWidget(Option1_[index]);
        // Both options share one slot that takes no index, so the slot has to find out for itself
        // which of them is checked.
        connect(Option1_[index], &QRadioButton::clicked, this, &frmJog::Option1_Click);
    }
    // Matches the initial shownJogType_ of 0, again without running the click handler.
    Option1_[0]->setChecked(true);
    layout->addWidget(types);
    return frame;
}

QGroupBox* frmJog::buildXYChoiceFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(" XY Coordinated Motion", parent);
    auto* layout = new QHBoxLayout(frame);
    // Neither option is checked here, in line with shownXY_ starting at -1. Once one is checked,
    // an exclusive group does not let it be unchecked directly; going back to no choice means
    // lifting the exclusivity for a moment, which takes the group itself.
    linearGroup_ = new QButtonGroup(this);
    const char* captions[2] = {"&Linear Move", "&Circular Move"};
    for (int index = 0; index < 2; ++index) {
        btnLinear_[index] = option(captions[index], IndexedName("btnLinear", index), frame);
        linearGroup_->addButton(btnLinear_[index], index);
        layout->addWidget(btnLinear_[index]);
        connect(btnLinear_[index], &QRadioButton::clicked, this, [this, index] { btnLinear_Click(index); });
    }
    return frame;
}

QGroupBox* frmJog::buildSpeedFrame(QWidget* parent)
{
    Frame_ = new QGroupBox("Jog by Speed", parent);
    Frame_->setObjectName("Frame");
    auto* layout = new QGridLayout(Frame_);
    layout->addWidget(label("Speed", Frame_), 0, 0);
    txtPara_sp_ = numberBox("txtPara_sp", Frame_);
    layout->addWidget(txtPara_sp_, 0, 1);
    unitLabel_sp_ = unitLabel("unitLabel_sp", Frame_);
    layout->addWidget(unitLabel_sp_, 0, 2, 1, 2);
    Para_sp_ = bar(Qt::Horizontal, "Para_sp", Frame_);
    Para_sp_->setRange(0, 32767);
    // These steps are the same for every unit, unlike the single step of the position bars, which
    // Load_Axis_param sets for each axis.
    Para_sp_->setSingleStep(100);
    Para_sp_->setPageStep(500);
    layout->addWidget(Para_sp_, 1, 0, 1, 4);

    auto* backward = NamedButton("<<", "btnGObwd_Click_sp", Frame_);
    auto* stop = NamedButton("[]", "btnStp_Click_sp", Frame_);
    auto* forward = NamedButton(">>", "btnGOfwd_sp", Frame_);
    auto* home = NamedButton("&Define Home", "btnhom", Frame_);
    layout->addWidget(backward, 2, 0);
    layout->addWidget(stop, 2, 1);
    layout->addWidget(forward, 2, 2);
    layout->addWidget(home, 2, 3);

    // Bar and box drive each other. A moved bar writes its value into the box, whose textChanged
    // then places the bar again; that second placing ends the chain when the position is the same,
    // because setValue then emits nothing. In the other direction speedBoxPlacing_ keeps the bar
    // from rewriting the text while the user is typing.
    connect(Para_sp_, &QScrollBar::valueChanged, this, &frmJog::Para_sp_Change);
    connect(txtPara_sp_, &QLineEdit::textChanged, this, &frmJog::txtPara_sp_Change);
    // 13 is the code of the Enter key, the only one the handler acts on. It places the bar once
    // more and then replaces the typed text by the value the bar really stands for.
    connect(txtPara_sp_, &QLineEdit::returnPressed, this, [this] { txtPara_sp_KeyDown(13); });
    connect(backward, &QPushButton::clicked, this, &frmJog::btnGObwd_Click_sp_Click);
    connect(stop, &QPushButton::clicked, this, &frmJog::btnStp_Click_sp_Click);
    connect(forward, &QPushButton::clicked, this, &frmJog::btnGOfwd_sp_Click);
    connect(home, &QPushButton::clicked, this, &frmJog::btnhom_Click);
    return Frame_;
}

QGroupBox* frmJog::buildPositionFrame(QWidget* parent)
{
    FrameX_ = new QGroupBox("Axis X", parent);
    FrameX_->setObjectName("FrameX");
    auto* layout = new QGridLayout(FrameX_);
    const char* captions[4] = {"STEP SIZE", "SPEED", "ACCEL.", "DECEL."};
    // Only the page steps are fixed here. The single step depends on the axis' unit and is set by
    // Load_Axis_param.
    const int largeChanges[4] = {200, 500, 500, 500};
    for (int index = 0; index < 4; ++index) {
        QLabel* caption = label(captions[index], FrameX_);
        caption->setAlignment(Qt::AlignCenter);
        layout->addWidget(caption, 0, index);
        // The bars are named from 1 and the boxes from 0: index 2, the acceleration, has the bar
        // "Para3" and the box "txtPara(2)". The array index is what the rest of the code uses for
        // both.
        Para_[index] = bar(Qt::Vertical, QString("Para%1").arg(index + 1), FrameX_);
        Para_[index]->setRange(0, 32767);
        Para_[index]->setPageStep(largeChanges[index]);
        layout->addWidget(Para_[index], 1, index, Qt::AlignHCenter);
        txtPara_[index] = numberBox(IndexedName("txtPara", index), FrameX_);
        txtPara_[index]->setAlignment(Qt::AlignCenter);
        layout->addWidget(txtPara_[index], 2, index);
        unitPara_[index] = unitLabel(IndexedName("unitPara", index), FrameX_);
        unitPara_[index]->setAlignment(Qt::AlignCenter);
        layout->addWidget(unitPara_[index], 3, index);
        // Unlike the speed box, these boxes act on Enter and not on each keystroke, so a
        // half-typed number is not sent. A value left without Enter is still picked up, as a step
        // or Home enters all four boxes first.
        connect(txtPara_[index], &QLineEdit::returnPressed, this, [this, index] { txtPara_KeyDown(index, 13); });
    }
    // The slots differ: the first bar only works out the step in counts, the second and third send
    // their value, and the fourth also stores the motion of the axis.
    connect(Para_[0], &QScrollBar::valueChanged, this, &frmJog::Para1_Change);
    connect(Para_[1], &QScrollBar::valueChanged, this, &frmJog::Para2_Change);
    connect(Para_[2], &QScrollBar::valueChanged, this, &frmJog::Para3_Change);
    connect(Para_[3], &QScrollBar::valueChanged, this, &frmJog::Para4_Change);

    auto* backward = NamedButton("<<", "btnGObwd", FrameX_);
    auto* stop = NamedButton("[]", "btnStp", FrameX_);
    auto* forward = NamedButton(">>", "btnGOfwd", FrameX_);
    // Mind the names: "btnHome" writes the line that zeroes the position, while "btnGoHome" below
    // writes the homing commands.
    auto* zero = NamedButton("&Zero Position", "btnHome", FrameX_);
    auto* home = NamedButton("&Home", "btnGoHome", FrameX_);
    auto* exit = NamedButton("&Exit", "btnBACK", FrameX_);
    layout->addWidget(backward, 4, 0);
    layout->addWidget(stop, 4, 1);
    layout->addWidget(forward, 4, 2);
    layout->addWidget(zero, 5, 0, 1, 2);
    layout->addWidget(home, 5, 2);
    layout->addWidget(exit, 5, 3);
    connect(backward, &QPushButton::clicked, this, &frmJog::btnGObwd_Click);
    connect(stop, &QPushButton::clicked, this, &frmJog::btnStp_Click);
    connect(forward, &QPushButton::clicked, this, &frmJog::btnGOfwd_Click);
    connect(zero, &QPushButton::clicked, this, &frmJog::btnHome_Click);
    connect(home, &QPushButton::clicked, this, &frmJog::btnGoHome_Click);
    connect(exit, &QPushButton::clicked, this, &frmJog::btnBACK_Click);
    return FrameX_;
}

QGroupBox* frmJog::buildLinearFrame(QWidget* parent)
{
    FrameLinear_ = new QGroupBox(" Linear Motion", parent);
    FrameLinear_->setObjectName("FrameLinear");
    auto* layout = new QGridLayout(FrameLinear_);
    const char* captions[5] = {"Displacement X", "Displacement Y", "Speed", "Acceleration", "Deceleration"};
    for (int index = 0; index < 5; ++index) {
        // Row and index are the same here, so the order of the captions fixes what each index
        // means. load_line_motion and btnGO_Click rely on it: 0 and 1 are the displacements, 2 to
        // 4 speed, acceleration and deceleration.
        const BarRow row = addBarRow(layout, index, captions[index], "Linear", index, 1, 5);
        moveLinear_[index] = row.bar;
        txtLinear_[index] = row.box;
        unitLinear_[index] = row.unit;
        connect(moveLinear_[index], &QScrollBar::valueChanged, this, [this, index] { moveLinear_Change(index); });
    }
    // The circular frame uses the same two Alt keys. They do not clash because a hidden control's
    // shortcut is inactive and the stack shows one frame at a time.
    auto* go = NamedButton("&GO", "btnGO", FrameLinear_);
    auto* stop = NamedButton("ST&OP", "btnSTOP", FrameLinear_);
    layout->addWidget(go, 5, 1);
    layout->addWidget(stop, 5, 2, 1, 2);
    connect(go, &QPushButton::clicked, this, &frmJog::btnGO_Click);
    connect(stop, &QPushButton::clicked, this, &frmJog::btnSTOP_Click);
    return FrameLinear_;
}

QGroupBox* frmJog::buildCircularFrame(QWidget* parent)
{
    Frame4_ = new QGroupBox(" Circular Motion", parent);
    Frame4_->setObjectName("Frame4");
    auto* layout = new QGridLayout(Frame4_);
    struct Row {
        int index;
        const char* caption;
        int smallChange;
        int largeChange;
    };
    // Top to bottom; the angles have ranges of their own, the others get
    // theirs at each preparation.
    const Row rows[6] = {{0, "Radius", 1, 5},       {1, "Start Angle", 5, 30},  {2, "Sweep Angle", 5, 30},
                         {5, "Speed", 1, 2},        {3, "Acceleration", 1, 2}, {4, "Deceleration", 1, 2}};
    for (int row = 0; row < 6; ++row) {
        // The row is the place on the screen, the index the place in the arrays. Speed stands in
        // row 3 but has index 5, so the code that loads or sends a circular move must go by index
        // and not by the order seen.
        const int index = rows[row].index;
        const BarRow made =
            addBarRow(layout, row, rows[row].caption, "Circular", index, rows[row].smallChange, rows[row].largeChange);
        moveCircular_[index] = made.bar;
        txtCircular_[index] = made.box;
        unitCircular_[index] = made.unit;
        connect(moveCircular_[index], &QScrollBar::valueChanged, this, [this, index] { moveCircular_Change(index); });
    }
    for (int index : {1, 2}) {
        // load_cir_move leaves these two ranges alone. The bar stands at 0, which lies inside the
        // new range, so no change is signalled and the box stays empty until the first load.
        moveCircular_[index]->setRange(-360, 360);
        unitCircular_[index]->setText("deg");
    }
    auto* go = NamedButton("&GO", "go_cir_move", Frame4_);
    auto* stop = NamedButton("ST&OP", "stop_cir_move", Frame4_);
    layout->addWidget(go, 6, 1);
    layout->addWidget(stop, 6, 2, 1, 2);
    connect(go, &QPushButton::clicked, this, &frmJog::go_cir_move_Click);
    connect(stop, &QPushButton::clicked, this, &frmJog::stop_cir_move_Click);
    return Frame4_;
}
