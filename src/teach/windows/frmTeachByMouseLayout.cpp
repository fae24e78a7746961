// The teach-by-mouse window's controls: the drawing area with its scale
// labels on the left, the teaching buttons, targets, data and scope buttons
// on the right, the three pop-up panels (hidden at the start) below, and
// the menus.
#include "teach/windows/frmTeachByMouse.h"

#include "core/help/Help.h"
#include "core/help/HelpContextIds.h"
#include "core/link/EndProgram.h"
#include "core/platform/MessageBox.h"
#include "core/shell/ClickLabel.h"
#include "core/shell/ControlNames.h"
#include "core/shell/MenuCommand.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "instructions/common/ValueBox.h"
#include "teach/TeachMessage.h"
#include "teach/windows/ScopeCanvas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Creates the window's controls, places them and connects their signals to the handlers.
// buildWindow drives the other builders: the outer layout comes first because the menu bar is
// attached to it, then the drawing area beside the teaching column, then the panels in a row
// beneath. Buttons of one family are made in a loop and kept in a member array, and the array
// index is also the number their handler receives, so the order of a caption table decides what a
// button does. Widgets get a parent when they are made, and Qt deletes them with it. Sizes are in
// pixels.
const int ScaleLabelWidth = 32;
const int BoxWidth = 56;

QLabel* label(const QString& text, const QString& name, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    // Without this QLabel guesses the format, and a text that looks like markup would be drawn as
    // rich text.
    result->setTextFormat(Qt::PlainText);
    return result;
}

QLabel* unitLabel(const QString& name, QWidget* parent)
{
    QLabel* result = label(QString(), name, parent);
    // The label starts empty, so its room is measured from a wide sample text in its own font. A
    // unit filled in later then fits without shifting the grid, as long as it is no wider than the
    // sample.
    result->setMinimumWidth(result->fontMetrics().horizontalAdvance("WWW/s^2") + 2);
    return result;
}

QLineEdit* box(const QString& name, QWidget* parent)
{
    auto* result = new QLineEdit(parent);
    result->setObjectName(name);
    result->setFixedWidth(BoxWidth);
    return result;
}

} // namespace

// The order matters: the layout must be installed before buildMenus asks for it, and the builders
// must have set the panel and canvas members before the calls at the end use them.
void frmTeachByMouse::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    buildMenus();
    auto* top = new QHBoxLayout;
    top->addWidget(buildScopeArea(this));
    top->addWidget(buildTeachColumn(this));
    outer->addLayout(top);
    auto* panels = new QHBoxLayout;
    panels->addWidget(buildLimitsPanel(this));
    panels->addWidget(buildParameterPanel(this));
    panels->addWidget(buildPlaybackPanel(this));
    panels->addStretch();
    outer->addLayout(panels);
    // Kept out of every layout and hidden: it holds the module code for btnModule_Click and
    // writeModule. As a child widget it would otherwise appear in the window's top left corner
    // when the window is shown.
    progCode_ = new QPlainTextEdit(this);
    progCode_->setObjectName("progCode");
    progCode_->hide();
    // Ties the window to its layout's size hint: it grows when a panel is shown, shrinks when the
    // panel is hidden, and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    for (QGroupBox* panel : {FrameStroke_, FramePara_, Frame1_}) {
        panel->hide();
        // The window's eventFilter sees the events of these widgets before they do, and has to
        // tell them apart by the watched object. The canvas, the target boxes and the limit boxes
        // are registered the same way.
        panel->installEventFilter(this);
    }
    PicScope_->installEventFilter(this);
}

void frmTeachByMouse::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName("menuBar");
    // Needs the layout made in buildWindow; layout() would be null if the menus were built first.
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu("&File");
    connect(AddMenuCommand(this, file, "mnuSaveData", "&Save data", QKeySequence("Ctrl+S")), &QAction::triggered,
            this, &frmTeachByMouse::btnSave_Click);
    connect(AddMenuCommand(this, file, "mnuLoadData", "&Load Data", QKeySequence("Ctrl+L")), &QAction::triggered,
            this, &frmTeachByMouse::btnLoad_Click);
    connect(AddMenuCommand(this, file, "btnModule", "Save Code As Module"), &QAction::triggered, this,
            &frmTeachByMouse::btnModule_Click);
    connect(AddMenuCommand(this, file, "mnuGoBack", "Go &Back", QKeySequence("Ctrl+B")), &QAction::triggered, this,
            [this] {
                // Set before close(), so code that runs during closing already finds it.
                App().FormHandover = -1;
                // Read before close() and used after it, so nothing that closing does to the
                // application state can change the choice.
                const bool offline = App().Offline == -1;
                close();
                if (offline)
                    OpenWindow("frmCommErr");
            });
    connect(AddMenuCommand(this, file, "mnuExit", "E&xit"), &QAction::triggered, this,
            [] {
                // An answer other than Yes, including a dismissed box, leaves the program running.
                if (MsgBox("Are you sure to exit Kestrane VXL ?", MsgButtons::YesNo, MsgIcon::None,
                           TeachMessageTitle)
                    != MsgResult::Yes)
                    return;
                HelpQuit();
                EndProgram();
            });
    QMenu* edit = bar->addMenu("&Edit");
    connect(AddMenuCommand(this, edit, "btnPos", "&Teach Data"), &QAction::triggered, this,
            &frmTeachByMouse::btnPos_Click);
    // The numbers are the indices of the REDRAW, CLEAR and RESET buttons in btnScreen_, so a menu
    // command and its button run the same code.
    QMenu* scope = bar->addMenu("&Scope");
    connect(AddMenuCommand(this, scope, "mnuRedraw", "Redraw", QKeySequence("Ctrl+W")), &QAction::triggered, this,
            [this] { btnScreen_Click(0); });
    connect(AddMenuCommand(this, scope, "mnuClear", "Clear"), &QAction::triggered, this,
            [this] { btnScreen_Click(1); });
    connect(AddMenuCommand(this, scope, "mnuReset", "Reset", QKeySequence("Ctrl+R")), &QAction::triggered, this,
            [this] { btnScreen_Click(2); });
    windowMenu_ = bar->addMenu("&Window");
    windowMenu_->setObjectName("mnuWindow");
    AddMenuCommand(this, windowMenu_, "mnuMain", "Main");
    // One row makes one menu entry: object name, caption, and the form name looked up in the
    // window registry. A further window needs just a further row.
    const struct {
        const char* name;
        const char* caption;
        const char* form;
    } windows[] = {{"mnuSetup", "Setup", "frmSetup"},     {"mnuDisplay", "Display", "frmDisplay"},
                   {"mnuJog", "Jog", "frmJog"},           {"mnuJoyStick", "Teach by Joy Stick", "frmTeachByJoyStick"},
                   {"mnuTerminal", "Terminal", "frmTerminal"}, {"mnuProgram", "Program", "frmProg"},
                   {"mnuScope", "Scope", "frmDAQ1"},      {"mnuTune", "Tune", "frmTune"}};
    for (const auto& entry : windows) {
        // A string of its own, captured by value: the lambda runs long after the loop and the
        // table are gone.
        const QString form = entry.form;
        connect(AddMenuCommand(this, windowMenu_, entry.name, entry.caption), &QAction::triggered, this,
                [this, form] {
                    // A window not built yet opens nothing, and this one stays.
                    if (!IsWindowRegistered(form))
                        return;
                    App().FormHandover = -1;
                    close();
                    OpenWindow(form);
                    if (form == "frmTerminal")
                        link_.send("EO 1");
                });
    }
    // An action placed directly on the bar, with no menu under it, so a click opens the help at
    // once.
    QAction* help = bar->addAction("&Help");
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this, [] { HelpContext(HelpContextId("frmTeachByMouse")); });
}

// The area has no layout; positions are computed from the canvas size. With a label height of 14,
// the canvas starts at x = 32 + 8 = 40 and y = 14 + 7 = 21. The top Y label, centred on 21, then
// covers 14 to 28 and leaves 0 to 14 for the Y unit above it.
QWidget* frmTeachByMouse::buildScopeArea(QWidget* parent)
{
    // Each scale label is centred on its grid line: the labels of X below
    // the area, those of Y on its left, the units at the ends of the axes.
    auto* area = new QWidget(parent);
    // Its width and height are read straight after construction, so ScopeCanvas must have its
    // final size by then; a later change would leave the labels off their grid lines.
    PicScope_ = new ScopeCanvas(area);
    const int width = PicScope_->width();
    const int height = PicScope_->height();
    const int labelHeight = 14;
    const int left = ScaleLabelWidth + 8;
    const int top = labelHeight + labelHeight / 2;
    // The X labels stand below the lowest Y label.
    const int below = top + height + labelHeight / 2 + 1;
    PicScope_->move(left, top);
    unitLbl_[5] = label(QString(), "unitLbl(5)", area);
    unitLbl_[5]->setGeometry(0, 0, left, labelHeight);
    unitLbl_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i <= 10; ++i) {
        Vscale_[i] = label(QString(), IndexedName("Vscale", i), area);
        Vscale_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Counted up from the bottom edge, since y grows downwards: index 0 is the lowest line,
        // index 10 the top one. Multiplying before dividing keeps the rounding from adding up: a
        // height of 305 gives 30 for index 1 and the full 305 for index 10, where 305 / 10 * 10
        // would stop at 300.
        const int centre = top + height - (height * i) / 10;
        Vscale_[i]->setGeometry(0, centre - labelHeight / 2, left - 4, labelHeight);
        Hscale_[i] = label(QString(), IndexedName("Hscale", i), area);
        Hscale_[i]->setAlignment(Qt::AlignCenter);
        const int middle = left + (width * i) / 10;
        // Half a label to the left of its grid line. The first label starts at 40 - 16 = 24, still
        // inside the area.
        Hscale_[i]->setGeometry(middle - ScaleLabelWidth / 2, below, ScaleLabelWidth, labelHeight);
    }
    unitLbl_[4] = label(QString(), "unitLbl(4)", area);
    // A second row under the X labels, ending where the last of them ends, at left + width + 16.
    unitLbl_[4]->setGeometry(left + width - 40, below + labelHeight, 40 + ScaleLabelWidth / 2,
                             labelHeight);
    unitLbl_[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Nothing else gives this widget a size, because its children are in no layout. The width
    // takes in the half label that sticks out past the canvas plus one pixel, the height the two
    // label rows below it.
    area->setFixedSize(left + width + ScaleLabelWidth / 2 + 1, below + 2 * labelHeight);
    return area;
}

QWidget* frmTeachByMouse::buildTeachColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    auto* moves = new QHBoxLayout;
    // The position in this table is the number cmdTeach_Click gets, and loadData relies on DONE
    // being 5. An ampersand makes the next letter an Alt shortcut.
    const char* captions[6] = {"<<", "[]", ">>", "ARC.", "&WAIT", "D&ONE"};
    for (int i = 0; i < 6; ++i) {
        cmdTeach_[i] = NamedButton(captions[i], IndexedName("cmdTeach", i), column);
        // The index is captured by value; a reference to the loop variable would dangle by the
        // time the button is clicked.
        connect(cmdTeach_[i], &QPushButton::clicked, this, [this, i] { cmdTeach_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        moves->addWidget(cmdTeach_[i]);
    layout->addLayout(moves);
    auto* steps = new QHBoxLayout;
    for (int i = 3; i < 6; ++i)
        steps->addWidget(cmdTeach_[i]);
    btnOutput_ = NamedButton(" OUTPUT", "btnOutput", column);
    connect(btnOutput_, &QPushButton::clicked, this, &frmTeachByMouse::btnOutput_Click);
    steps->addWidget(btnOutput_);
    layout->addLayout(steps);

    auto* targets = new QGridLayout;
    const char* letters[4] = {"X", "Y", "Z", "W"};
    for (int axis = 0; axis < 4; ++axis) {
        axisLabel_[axis] = label(letters[axis], IndexedName("axisLabel", axis), column);
        AxisPos_[axis] = box(IndexedName("AxisPos", axis), column);
        targets->addWidget(axisLabel_[axis], axis, 0);
        targets->addWidget(AxisPos_[axis], axis, 1);
        // textEdited is emitted for the user's typing but not for setText, so a target written by
        // the program does not come back through AxisPos_Change.
        connect(AxisPos_[axis], &QLineEdit::textEdited, this, [this, axis] { AxisPos_Change(axis); });
        AxisPos_[axis]->installEventFilter(this);
    }
    VScrlZ_ = new QScrollBar(Qt::Vertical, column);
    VScrlZ_->setObjectName("VScrlZ");
    VScrlW_ = new QScrollBar(Qt::Vertical, column);
    VScrlW_->setObjectName("VScrlW");
    for (QScrollBar* bar : {VScrlZ_, VScrlW_})
        bar->setFixedHeight(96);
    // Both bars span the four target rows, one column each, beside the boxes.
    targets->addWidget(VScrlZ_, 0, 2, 4, 1);
    targets->addWidget(VScrlW_, 0, 3, 4, 1);
    // Unlike the boxes' signal, valueChanged also fires when code moves the bar, so zwBarChanged
    // has to cope with changes the user did not make. The numbers 2 and 3 are the Z and W axes.
    connect(VScrlZ_, &QScrollBar::valueChanged, this, [this] { zwBarChanged(2); });
    connect(VScrlW_, &QScrollBar::valueChanged, this, [this] { zwBarChanged(3); });
    layout->addLayout(targets);

    auto* data = new QGroupBox(" Data ", column);
    data->setObjectName("Frame2");
    auto* dataLayout = new QGridLayout(data);
    const char* dataCaptions[4] = {"R&ECORD", "ERASE", "S&AVE", "&LOAD"};
    for (int i = 0; i < 4; ++i) {
        btnData_[i] = NamedButton(dataCaptions[i], IndexedName("btnData", i), data);
        // Two buttons to a row: index 2, SAVE, lands in row 1, column 0.
        dataLayout->addWidget(btnData_[i], i / 2, i % 2);
        connect(btnData_[i], &QPushButton::clicked, this, [this, i] { btnData_Click(i); });
    }
    layout->addWidget(data);

    auto* scope = new QGroupBox(" Scope Screen ", column);
    scope->setObjectName("Frame4");
    auto* scopeLayout = new QHBoxLayout(scope);
    // Same order as the entries of the Scope menu, which pass these indices as fixed numbers.
    const char* scopeCaptions[3] = {"REDRAW", "&CLEAR", "RESET"};
    for (int i = 0; i < 3; ++i) {
        btnScreen_[i] = NamedButton(scopeCaptions[i], IndexedName("btnScreen", i), scope);
        scopeLayout->addWidget(btnScreen_[i]);
        connect(btnScreen_[i], &QPushButton::clicked, this, [this, i] { btnScreen_Click(i); });
    }
    layout->addWidget(scope);

    applyScale_ = NamedButton("APPLY SCALE", "applyScale", column);
    connect(applyScale_, &QPushButton::clicked, this, &frmTeachByMouse::applyScale_Click);
    layout->addWidget(applyScale_);
    auto* count = new QHBoxLayout;
    count->addWidget(label("Number of  Steps Recorded", "Label2", column));
    recPT_ = label("0", "recPT", column);
    // Room for four digits plus a margin, so the Reset button beside it does not move as the count
    // grows.
    recPT_->setMinimumWidth(recPT_->fontMetrics().horizontalAdvance("0000") + 4);
    count->addWidget(recPT_);
    recReset_ = NamedButton("Reset", "recReset", column);
    connect(recReset_, &QPushButton::clicked, this, &frmTeachByMouse::recReset_Click);
    count->addWidget(recReset_);
    layout->addLayout(count);

    btnPosLmt_ = new ClickLabel("btnPosLmt", "Define Position Limits", column);
    btnMotPara_ = new ClickLabel("btnMotPara", "Specify/Display Speed, Acceleration and Deceleration", column);
    btnPlayback_ = new ClickLabel("btnPlayback", "Play Back", column);
    connect(btnPosLmt_, &ClickLabel::clicked, this, &frmTeachByMouse::btnPosLmt_Click);
    connect(btnMotPara_, &ClickLabel::clicked, this, &frmTeachByMouse::btnMotPara_Click);
    connect(btnPlayback_, &ClickLabel::clicked, this, &frmTeachByMouse::btnPlayback_Click);
    for (ClickLabel* opener : {btnPosLmt_, btnMotPara_, btnPlayback_})
        layout->addWidget(opener);
    layout->addStretch();
    return column;
}

// Boxes 0 to 3 are the maxima of X, Y, Z and W, boxes 4 to 7 the minima. limitTexts reads them in
// this order and loadData fills them by it, so a new arrangement has to keep the indices.
QGroupBox* frmTeachByMouse::buildLimitsPanel(QWidget* parent)
{
    FrameStroke_ = new QGroupBox(" Position Limits", parent);
    FrameStroke_->setObjectName("FrameStroke");
    auto* grid = new QGridLayout(FrameStroke_);
    scaleLbl_[4] = label("MAX.", "scaleLbl(4)", FrameStroke_);
    scaleLbl_[5] = label("MIN.", "scaleLbl(5)", FrameStroke_);
    grid->addWidget(scaleLbl_[4], 1, 0);
    grid->addWidget(scaleLbl_[5], 2, 0);
    // The texts go into one quoted item of the data file, whose commas
    // separate the fields read back.
    const QRegularExpression allowed(QStringLiteral("[^\",\\x00-\\x1f\\x7f]*"));
    const char* letters[4] = {"X", "Y", "Z", "W"};
    for (int axis = 0; axis < 4; ++axis) {
        scaleLbl_[axis] = label(letters[axis], IndexedName("scaleLbl", axis), FrameStroke_);
        grid->addWidget(scaleLbl_[axis], 0, 1 + axis, Qt::AlignHCenter);
        for (int row = 0; row < 2; ++row) {
            // For example, the minimum of Z is axis 2 in row 1, so index 2 + 4 * 1 = 6.
            const int index = axis + 4 * row;
            txtScale_[index] = box(IndexedName("txtScale", index), FrameStroke_);
            // The validator tests the whole text, so the pattern needs no anchors, and its star
            // lets a box be empty. The box is the validator's parent and deletes it.
            txtScale_[index]->setValidator(new QRegularExpressionValidator(allowed, txtScale_[index]));
            txtScale_[index]->installEventFilter(this);
            grid->addWidget(txtScale_[index], 1 + row, 1 + axis);
        }
        unitLbl_[axis] = unitLabel(IndexedName("unitLbl", axis), FrameStroke_);
        grid->addWidget(unitLbl_[axis], 3, 1 + axis, Qt::AlignHCenter);
    }
    return FrameStroke_;
}

// A row pairs a scroll bar with a box under one index, and both report to the window with that
// index: the bar through moveTeach_Change, the box through txtTeach_KeyDown. The bars get no range
// here, so until one is set they keep Qt's default of 0 to 99.
QGroupBox* frmTeachByMouse::buildParameterPanel(QWidget* parent)
{
    FramePara_ = new QGroupBox(" Motion Parameters", parent);
    FramePara_->setObjectName("FramePara");
    auto* grid = new QGridLayout(FramePara_);
    const char* captions[3] = {"Speed", "Acceleration", "Deceleration"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(label(captions[i], IndexedName("Label1", i), FramePara_), i, 0);
        moveTeach_[i] = new QScrollBar(Qt::Horizontal, FramePara_);
        moveTeach_[i]->setObjectName(IndexedName("moveTeach", i));
        moveTeach_[i]->setFixedWidth(120);
        grid->addWidget(moveTeach_[i], i, 1);
        // Held as a ValueBox here because setKeyDown is called on it; the member array keeps it as
        // a plain QLineEdit.
        auto* speedBox = new ValueBox(IndexedName("txtTeach", i), FramePara_);
        speedBox->setFixedWidth(BoxWidth);
        speedBox->setKeyDown([this, i](QKeyEvent* event) { txtTeach_KeyDown(i, event->key()); });
        txtTeach_[i] = speedBox;
        grid->addWidget(speedBox, i, 2);
        unitLabel_[i] = unitLabel(IndexedName("unitLabel", i), FramePara_);
        grid->addWidget(unitLabel_[i], i, 3);
        // Also fires when code sets the bar, for instance to show a value, so the handler cannot
        // take a change as the user's own. Setting the value the bar already has fires nothing.
        connect(moveTeach_[i], &QScrollBar::valueChanged, this, [this, i] { moveTeach_Change(i); });
    }
    return FramePara_;
}

QGroupBox* frmTeachByMouse::buildPlaybackPanel(QWidget* parent)
{
    Frame1_ = new QGroupBox(" Play Back", parent);
    Frame1_->setObjectName("Frame1");
    auto* grid = new QGridLayout(Frame1_);
    // STEP, CON'T and DONE reach cmdReplay_Click as 0, 1 and 2. This DONE is a different button
    // from the one in the teaching column, which goes to cmdTeach_Click as 5.
    const char* captions[3] = {"S&TEP", "CO&N'T", "DONE"};
    for (int i = 0; i < 3; ++i) {
        cmdReplay_[i] = NamedButton(captions[i], IndexedName("cmdReplay", i), Frame1_);
        grid->addWidget(cmdReplay_[i], 0, i);
        connect(cmdReplay_[i], &QPushButton::clicked, this, [this, i] { cmdReplay_Click(i); });
    }
    resetReplay_ = NamedButton("RESET", "resetReplay", Frame1_);
    eStop_ = NamedButton("E-STOP", "eStop", Frame1_);
    grid->addWidget(resetReplay_, 1, 0);
    grid->addWidget(eStop_, 1, 1);
    connect(resetReplay_, &QPushButton::clicked, this, &frmTeachByMouse::resetReplay_Click);
    connect(eStop_, &QPushButton::clicked, this, &frmTeachByMouse::eStop_Click);
    grid->addWidget(label("# of Cycle", "Label3", Frame1_), 2, 0);
    txtCycle_ = new ValueBox("txtCycle", Frame1_);
    txtCycle_->setFixedWidth(BoxWidth);
    grid->addWidget(txtCycle_, 2, 1);
    // Spans two columns, which puts the step number in the third, under the DONE button.
    grid->addWidget(label("Replay Step Index", "Label4", Frame1_), 3, 0, 1, 2);
    replayPT_ = label("0", "replayPT", Frame1_);
    // Four digits and a margin are reserved, so the panel, and with it the fixed-size window,
    // keeps its width while the index counts up.
    replayPT_->setMinimumWidth(replayPT_->fontMetrics().horizontalAdvance("0000") + 4);
    grid->addWidget(replayPT_, 3, 2);
    return Frame1_;
}
