// The controls and menus of the teach-by-joystick window.
#include "teach/windows/frmTeachByJoyStick.h"

#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Twips.h"
#include "core/shell/MenuCommand.h"
#include "core/state/AppState.h"
#include "teach/TeachMessage.h"
#include "teach/windows/TeachGridView.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Builds the window's controls once and connects their signals to the handler methods of the
// class. buildWindow is the entry: it creates the top layout, calls the three frame builders and
// the grid builder, and leaves the menus for the end. Widgets that other methods need are kept in
// members, and each has a parent, so Qt deletes them with the window. Rows of like controls sit in
// arrays whose index a lambda passes to one shared handler, so the order of the captions and the
// handlers' tests on Index must stay in step.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, which lets Enter in a text box click one of
    // them. With this off, Enter stays with the box.
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The box serves as storage, not as display. The explicit hide keeps it out of sight when the
// window itself is shown.
QPlainTextEdit* HiddenText(const QString& name, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->hide();
    return box;
}

} // namespace

// The layout is set on the window before anything else, because buildMenus reaches it through
// layout() to attach the menu bar. The parameter and teach frames stack on the left, playback sits
// beside them at the top, and the grid area lies below.
void frmTeachByJoyStick::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildParameterFrame());
    left->addWidget(buildTeachFrame());
    controls->addLayout(left);
    controls->addWidget(buildPlaybackFrame(), 0, Qt::AlignTop);
    layout->addLayout(controls);
    layout->addWidget(buildGridArea());
    // These two boxes hold the program texts that JoystickProgramLines gives for false and for
    // true, one program line per text line. progCode_ starts empty and is handed over with the
    // generated module when btnSavProg_Click runs.
    txtProgJS1_ = HiddenText("txtProgJS1", this);
    txtProgJS1_->setPlainText(JoystickProgramLines(false).join('\n'));
    txtProgJS2_ = HiddenText("txtProgJS2", this);
    txtProgJS2_->setPlainText(JoystickProgramLines(true).join('\n'));
    progCode_ = HiddenText("progCode", this);
    // The grid's menu items need the grid.
    buildMenus();
    // The window always takes the size its visible contents ask for. btnPos_Click and closeGrid
    // swap the frames and the grid area by hiding and showing them, and this constraint makes the
    // window shrink or grow to match.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Fills fileMenu_, btnPos_ and all seven slots of gridCommands_. setGridCommands uses them without
// a null test, so it may run only after this method.
void frmTeachByJoyStick::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName("menuBar");
    layout()->setMenuBar(bar);
    fileMenu_ = bar->addMenu("&File");
    fileMenu_->setObjectName("mnuFile");
    connect(AddMenuCommand(this, fileMenu_, "btnSave", "&Save Teach Data", QKeySequence("Ctrl+S")),
            &QAction::triggered, this, &frmTeachByJoyStick::btnSave_Click);
    connect(AddMenuCommand(this, fileMenu_, "btnLoad", "&Load Teach Data", QKeySequence("Ctrl+L")),
            &QAction::triggered, this, &frmTeachByJoyStick::btnLoad_Click);
    connect(AddMenuCommand(this, fileMenu_, "btnSavProg", "Save Code As Module"), &QAction::triggered, this,
            &frmTeachByJoyStick::btnSavProg_Click);
    // FormHandover is set before close(), so the value is already in place when closeEvent runs.
    connect(AddMenuCommand(this, fileMenu_, "btnBack", "Go &Back", QKeySequence("Ctrl+B")), &QAction::triggered,
            this, [this] {
                App().FormHandover = -1;
                close();
            });
    connect(AddMenuCommand(this, fileMenu_, "btnExit1", "E&xit"), &QAction::triggered, this, [this] {
        App().FormHandover = -1;
        if (MsgBox("Are you sure to exit Kestrane VXL ?", MsgButtons::YesNo, MsgIcon::None, TeachMessageTitle)
            != MsgResult::Yes) {
            // The frame's own close would otherwise skip its exit question.
            App().FormHandover = 0;
            return;
        }
        // Reached only after Yes. close() returns false when closeEvent turns the request down,
        // and then the window and the program both stay; EndProgram runs only once the window has
        // really closed.
        HelpQuit();
        if (close())
            EndProgram();
    });

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("btnEdit");
    btnPos_ = AddMenuCommand(this, edit, "btnPos", "&Teach Data");
    connect(btnPos_, &QAction::triggered, this, &frmTeachByJoyStick::btnPos_Click);
    edit->addSeparator();
    // Wraps the entries that map straight to one TeachGrid method, which travels as a member
    // pointer. Without a key argument the entry gets an empty key sequence and so has no shortcut.
    const auto command = [this](QMenu* menu, const QString& name, const QString& caption,
                                void (TeachGrid::*operation)(), const QKeySequence& keys = {}) {
        return gridModify_->addCommand(this, menu, name, caption, operation, keys);
    };
    gridCommands_[0] = command(edit, "btnCut", "Cu&t", &TeachGrid::cut, QKeySequence("Ctrl+X"));
    gridCommands_[1] = command(edit, "btnCopy", "&Copy", &TeachGrid::copy, QKeySequence("Ctrl+C"));
    gridCommands_[2] = command(edit, "btnPaste", "Paste", &TeachGrid::paste, QKeySequence("Ctrl+V"));
    edit->addSeparator();
    // Insert goes to the window's own handler instead of straight to the grid, because it first
    // asks a question and may jog the axes to find the position.
    gridCommands_[3] = AddMenuCommand(this, edit, "btnInsert", "Insert Teach Data");
    connect(gridCommands_[3], &QAction::triggered, this, &frmTeachByJoyStick::btnInsert_Click);
    QMenu* wait = edit->addMenu("Insert Wait Command");
    wait->setObjectName("btnInsWt");
    // The slot holds the action that stands for the whole submenu. Disabling it closes off both
    // wait entries at once, which is why btnWtInp and btnWtTime have no slot of their own.
    gridCommands_[4] = wait->menuAction();
    command(wait, "btnWtInp", "Wait for Input", &TeachGrid::insertWaitInput);
    command(wait, "btnWtTime", "Wait Time", &TeachGrid::insertWaitTime);
    gridCommands_[5] = command(edit, "btnOutCmd", "Insert Output Command", &TeachGrid::insertOutput);
    gridCommands_[6] = command(edit, "btnDelete", "Delete", &TeachGrid::deleteCells, QKeySequence(Qt::Key_Delete));

    QMenu* option = bar->addMenu("&Option");
    QMenu* joystick = option->addMenu("Joystick");
    joystick->setObjectName("btnJoystick");
    btnRevX_ = AddMenuCommand(this, joystick, "btnRevX", "Reverse Axis X Direction");
    // A checkable action flips its mark before it emits triggered, so the handler finds the new
    // state already set.
    btnRevX_->setCheckable(true);
    connect(btnRevX_, &QAction::triggered, this, &frmTeachByJoyStick::btnRevX_Click);
    btnRevY_ = AddMenuCommand(this, joystick, "btnRevY", "Reverse Axis Y Direction");
    btnRevY_->setCheckable(true);
    connect(btnRevY_, &QAction::triggered, this, &frmTeachByJoyStick::btnRevY_Click);
    // An action placed straight on the bar has no menu under it and fires on the click itself.
    QAction* help = bar->addAction("&Help");
    help->setObjectName("btnHelp");
    connect(help, &QAction::triggered, this, [] { HelpContext(2730); });
}

// Lays out one row for each of speed, acceleration and deceleration, in that order. showSpeeds
// fills moveTeach_ by the same indexes 0, 1 and 2, so the rows cannot be reordered here alone.
QGroupBox* frmTeachByJoyStick::buildParameterFrame()
{
    FramePara_ = new QGroupBox(" Motion Parameter ", this);
    FramePara_->setObjectName("FramePara");
    auto* rows = new QGridLayout(FramePara_);
    const char* captions[3] = {"Speed", "Acceleration", "Deceleration"};
    for (int i = 0; i < 3; ++i) {
        LabelPara_[i] = Label(QString("LabelPara(%1)").arg(i), captions[i], FramePara_);
        moveTeach_[i] = new QScrollBar(Qt::Horizontal, FramePara_);
        moveTeach_[i]->setObjectName(QString("moveTeach(%1)").arg(i));
        moveTeach_[i]->setMinimumWidth(TwipsToPixels(1800));
        txtTeach_[i] = new QLineEdit("0", FramePara_);
        txtTeach_[i]->setObjectName(QString("txtTeach(%1)").arg(i));
        txtTeach_[i]->setFixedWidth(TwipsToPixels(900));
        // Key presses in the box go through the window's eventFilter before the box sees them.
        txtTeach_[i]->installEventFilter(this);
        // The three unit labels share a starting text. Their current text is also data:
        // btnPos_Click passes it to the grid as the units of the speed columns.
        unitLabel_[i] = Label(QString("unitLabel(%1)").arg(i), "in/s^2", FramePara_);
        unitLabel_[i]->setMinimumWidth(TwipsToPixels(900));
        rows->addWidget(LabelPara_[i], i, 0);
        rows->addWidget(moveTeach_[i], i, 1);
        rows->addWidget(txtTeach_[i], i, 2);
        rows->addWidget(unitLabel_[i], i, 3);
        // valueChanged fires for changes made by code as well as by the user, so a setValue in
        // showSpeeds also runs moveTeach_Change. It does not fire when the value stays the same.
        connect(moveTeach_[i], &QScrollBar::valueChanged, this, [this, i] { moveTeach_Change(i); });
    }
    return FramePara_;
}

QGroupBox* frmTeachByJoyStick::buildTeachFrame()
{
    FrameTeach_ = new QGroupBox(" Teach ", this);
    FrameTeach_->setObjectName("FrameTeach");
    auto* grid = new QGridLayout(FrameTeach_);
    grid->addWidget(Label("LabelJoy", "Joy Stick", FrameTeach_), 0, 0);
    const char* options[2] = {"Enable", "Disable"};
    for (int i = 0; i < 2; ++i) {
        Option1_[i] = new QRadioButton(options[i], FrameTeach_);
        Option1_[i]->setObjectName(QString("Option1(%1)").arg(i));
        grid->addWidget(Option1_[i], 0, i + 1);
        // clicked comes only from the user, not from a change of the checked state made by code. A
        // method that switches the option itself, such as eStop_Click, therefore has to call
        // Option1_Click too.
        connect(Option1_[i], &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
    }
    const char* captions[4] = {" R&ECORD", "ERASE LAST", "&WAIT", "DONE"};
    for (int i = 0; i < 4; ++i) {
        btnData_[i] = Button(QString("btnData(%1)").arg(i), captions[i], FrameTeach_);
        // Three buttons fill a row and the fourth wraps: index 2 gives row 1, column 2, and index
        // 3 gives row 2, column 0. OUTPUT and RESET then take columns 1 and 2 of that second row,
        // so a fifth caption would collide with them.
        grid->addWidget(btnData_[i], 1 + i / 3, i % 3);
        connect(btnData_[i], &QPushButton::clicked, this, [this, i] { btnData_Click(i); });
    }
    btnOutput_ = Button("btnOutput", " OUTPUT", FrameTeach_);
    grid->addWidget(btnOutput_, 2, 1);
    connect(btnOutput_, &QPushButton::clicked, this, &frmTeachByJoyStick::btnOutput_Click);
    recReset_ = Button("recReset", " RESET", FrameTeach_);
    grid->addWidget(recReset_, 2, 2);
    connect(recReset_, &QPushButton::clicked, this, &frmTeachByJoyStick::recReset_Click);
    recPT_ = Label("recPT", "Number of data recorded: 0", FrameTeach_);
    grid->addWidget(recPT_, 3, 0, 1, 3);
    return FrameTeach_;
}

QGroupBox* frmTeachByJoyStick::buildPlaybackFrame()
{
    Frame1_ = new QGroupBox(" Play Back", this);
    Frame1_->setObjectName("Frame1");
    auto* grid = new QGridLayout(Frame1_);
    // The index is the command in cmdReplay_Click: 0 plays one step, 1 plays all cycles and 2
    // leaves playback.
    const char* captions[3] = {"STEP", "CON'T", "DONE"};
    for (int i = 0; i < 3; ++i) {
        cmdReplay_[i] = Button(QString("cmdReplay(%1)").arg(i), captions[i], Frame1_);
        grid->addWidget(cmdReplay_[i], i, 0);
        connect(cmdReplay_[i], &QPushButton::clicked, this, [this, i] { cmdReplay_Click(i); });
    }
    resetReplay_ = Button("resetReplay", "RESET", Frame1_);
    grid->addWidget(resetReplay_, 0, 1);
    connect(resetReplay_, &QPushButton::clicked, this, &frmTeachByJoyStick::resetReplay_Click);
    eStop_ = Button("eStop", "E-STOP", Frame1_);
    grid->addWidget(eStop_, 1, 1);
    connect(eStop_, &QPushButton::clicked, this, &frmTeachByJoyStick::eStop_Click);
    grid->addWidget(Label("LabelCycle", "Cycles", Frame1_), 2, 1);
    // Both input and display: a continuous run reads the cycle count from here and then writes the
    // cycles still left back into it.
    txtCycle_ = new QLineEdit("0", Frame1_);
    txtCycle_->setObjectName("txtCycle");
    txtCycle_->setFixedWidth(TwipsToPixels(900));
    grid->addWidget(txtCycle_, 3, 1);
    replayPT_ = Label("replayPT", "Replay mode disabled.", Frame1_);
    replayPT_->setMinimumWidth(TwipsToPixels(2400));
    grid->addWidget(replayPT_, 4, 0, 1, 2);
    return Frame1_;
}

QWidget* frmTeachByJoyStick::buildGridArea()
{
    gridArea_ = new QWidget(this);
    gridArea_->setObjectName("gridArea");
    auto* layout = new QGridLayout(gridArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view works on the window's own grid_, so edits made in it are the ones btnDone_Click
    // later writes back. Its four-row span leaves room for the DONE and CANCEL buttons in the
    // second column.
    gridModify_ = new TeachGridView(grid_, gridArea_);
    gridModify_->setFixedSize(TwipsToPixels(6276), TwipsToPixels(4644));
    layout->addWidget(gridModify_, 0, 0, 4, 1);
    btnDone_ = Button("btnDone", "&DONE", gridArea_);
    layout->addWidget(btnDone_, 0, 1);
    connect(btnDone_, &QPushButton::clicked, this, &frmTeachByJoyStick::btnDone_Click);
    btnCANCEL_ = Button("btnCANCEL", "&CANCEL", gridArea_);
    layout->addWidget(btnCANCEL_, 1, 1);
    connect(btnCANCEL_, &QPushButton::clicked, this, &frmTeachByJoyStick::btnCancel_Click);
    // The help texts wrap and span both columns, so long sentences add height and do not widen the
    // window.
    const auto helpText = [this](const QString& name, const QString& text, const QString& colour) {
        QLabel* label = Label(name, text, gridArea_);
        label->setWordWrap(true);
        label->setStyleSheet("color: " + colour);
        return label;
    };
    layout->addWidget(helpText("AImsg",
                               "The wait for input command is used to wait until the specific input has occurred. "
                               "If the value is positive, it waits for the input to go HIGH. If the value is "
                               "negative, it waits for the input to go LOW.",
                               "red"),
                      4, 0, 1, 2);
    layout->addWidget(helpText("Label2",
                               "Use 1 to 8 to set output HIGH, -1 to -8 to set output LOW, or 0x00 to 0xFF to set "
                               "outputs as a byte.",
                               "blue"),
                      5, 0, 1, 2);
    layout->addWidget(helpText("Label1", "'x' means not apply.", "black"), 6, 0, 1, 2);
    // Hidden until btnPos_Click shows it. An explicit hide also holds when the parent window is
    // shown later.
    gridArea_->hide();
    return gridArea_;
}
