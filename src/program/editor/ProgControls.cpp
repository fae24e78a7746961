// The controls and menus of the program window, at their designed places.
#include "core/shell/MenuCommand.h"
#include "core/platform/Twips.h"
#include "program/editor/PaletteList.h"
#include "program/editor/ProgActions.h"
#include "program/editor/ProgramListView.h"
#include "program/editor/frmProg.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Left, top, width and height are converted one by one, so a right or bottom edge is the sum of
// two converted values.
QRect twips(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The object name is more than a label: ProgFilesLink finds "btnProg", "btnCode", "mylist" and
// "HScroll1" by it, so a name changed here must change there too. The widget comes back with its
// own type, so it can be assigned to a member without a cast.
template <class T>
T* place(T* widget, const char* name, const QRect& at)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(at);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const QRect& at)
{
    return place(new QPushButton(QString::fromLatin1(caption), parent), name, at);
}

}  // namespace

// Qt parents own the widgets made here, so the member pointers are not deleted by hand. The order
// of creation matters: among siblings a later one lies on top, which is how mylist_ covers
// progEdit_ and progCode_ at the same place.
void frmProg::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // As the layout's menu bar it sits above client_, so the positions of the controls count from
    // below the menu.
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    // The width cannot go below the designed 7884 twips, while the height may shrink to half of
    // the designed 4968.
    client_->setMinimumSize(TwipsToPixels(7884), TwipsToPixels(4968) / 2);
    // Without tracking, Qt reports mouse moves only while a button is held down; the event filter
    // set next would miss the plain ones.
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    layout->addWidget(client_);
    QWidget* c = client_;

    label3_ = place(new QLabel(QStringLiteral("Application &Name:"), c), "Label3", twips(180, 120, 1600, 255));
    appName_ = place(new QLineEdit(c), "appName", twips(1800, 45, 4605, 285));
    label3_->setBuddy(appName_);
    label4_ = place(new QLabel(QStringLiteral("&Description:"), c), "Label4", twips(180, 450, 1600, 255));
    txtDesc_ = place(new QPlainTextEdit(c), "txtDesc", twips(1800, 405, 4608, 936));
    txtDesc_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab and Shift+Tab move on, as from every other box of the window.
    txtDesc_->setTabChangesFocus(true);
    txtDesc_->setMouseTracking(true);
    label4_->setBuddy(txtDesc_);
    // Lies over the name and description boxes, from 0 to 1332 twips, so it stays hidden until it
    // is needed; whoever shows it must also raise it or hide what it covers.
    progEdit1_ = place(new QPlainTextEdit(c), "progEdit1", twips(1800, 0, 4572, 1332));
    progEdit1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    progEdit1_->setMouseTracking(true);
    progEdit1_->viewport()->setMouseTracking(true);
    progEdit1_->hide();
    BtnCom_ = button(c, "BtnCom", "Insert Comment", twips(120, 0, 1630, 375));
    BtnCom_->hide();

    btnCancel_ = button(c, "btnCancel", "DO&NE", twips(6480, 120, 1335, 330));
    btnExe_ = button(c, "btnExe", "E&XECUTE", twips(6480, 720, 1335, 330));
    btnDownload_ = button(c, "btnDownload", " DOWN&LOAD", twips(6480, 1080, 1335, 330));
    btnHalt_ = button(c, "btnHalt", "&HALT PROG", twips(120, 720, 1335, 330));
    btnBurn_ = button(c, "btnBurn", " &BURN PROG", twips(120, 1080, 1335, 330));
    // The name is looked up at the click, not now, so the procedures may be registered after the
    // controls are built.
    connect(btnCancel_, &QPushButton::clicked, this, [] { RunProgAction(ProgAction::Done); });
    connect(btnExe_, &QPushButton::clicked, this, [] { RunProgAction(ProgAction::Execute); });
    connect(btnDownload_, &QPushButton::clicked, this, [] { RunProgAction(ProgAction::Download); });
    connect(btnHalt_, &QPushButton::clicked, this, [] { RunProgAction(ProgAction::Halt); });
    connect(btnBurn_, &QPushButton::clicked, this, [] { RunProgAction(ProgAction::Burn); });

    frame1_ = place(new QGroupBox(QStringLiteral(" &Program "), c), "Frame1", twips(0, 1440, 2316, 3612));
    label1_ = place(new QLabel(QStringLiteral("&Group:"), frame1_), "Label1", twips(180, 240, 1200, 200));
    group_ = place(new PaletteList(frame1_), "group", twips(180, 450, 1992, 816));
    label1_->setBuddy(group_);
    label2_ = place(new QLabel(QStringLiteral("&Instruction:"), frame1_), "Label2", twips(180, 1350, 1200, 200));
    Inst_ = place(new PaletteList(frame1_), "Inst", twips(180, 1560, 1992, 1968));
    Inst_->setAutoFillBackground(true);
    label2_->setBuddy(Inst_);

    progEdit_ = place(new QPlainTextEdit(c), "progEdit", twips(2400, 1440, 5412, 3396));
    progEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text area of a scrolling widget gets its mouse events on the viewport, so a filter on
    // progEdit_ itself would not see them.
    progEdit_->viewport()->installEventFilter(this);
    progCode_ = place(new QListWidget(c), "progCode", twips(2400, 1440, 5412, 3396));
    progCode_->hide();
    progCode_->installEventFilter(this);
    mylist_ = place(new ProgramListView(list_, c), "mylist", twips(2400, 1440, 5412, 3504));
    // Sits directly under the list: 1440 + 3504 = 4944 twips.
    HScroll1_ = place(new QScrollBar(Qt::Horizontal, c), "HScroll1", twips(2400, 4944, 5412, 240));
    txtProgress_ = place(new QLineEdit(c), "txtProgress", twips(2520, 1680, 4965, 390));
    txtProgress_->hide();
    // Ends at 4728 + 240 = 4968 twips, the designed height of the client area.
    progressBar1_ = place(new QProgressBar(c), "ProgressBar1", twips(0, 4728, 7884, 240));
    progressBar1_->hide();

    // The two view buttons are pressed by program code only.
    btnProg_ = button(c, "btnProg", " VIEW PROG", twips(0, 5100, 1335, 330));
    btnCode_ = button(c, "btnCode", " VIEW CODE", twips(1400, 5100, 1335, 330));
    // Hidden buttons still carry state: ProgFilesLink reads btnCode's enabled flag to tell whether
    // the program list is shown. They also still emit clicked when code calls click().
    btnProg_->hide();
    btnCode_->hide();
    connect(btnProg_, &QPushButton::clicked, this, &frmProg::btnProg_Click);
    connect(btnCode_, &QPushButton::clicked, this, &frmProg::btnCode_Click);

    // The casts give the braces one element type, without which the loop's list could not be
    // deduced from four different pointer types.
    for (QWidget* watched : {static_cast<QWidget*>(appName_), static_cast<QWidget*>(txtDesc_),
                             static_cast<QWidget*>(BtnCom_), static_cast<QWidget*>(progEdit1_)})
        watched->installEventFilter(this);
    // These two boxes are watched twice: keys and focus arrive at the box itself, mouse events at
    // its viewport.
    progEdit1_->viewport()->installEventFilter(this);
    txtDesc_->viewport()->installEventFilter(this);

    connect(appName_, &QLineEdit::textChanged, this, [this] { appName_Change(); });
    connect(txtDesc_, &QPlainTextEdit::textChanged, this, [this] { txtDesc_Change(); });
    // Fires for text set by code as well, such as showSource in ProgFilesLink, so code that wants
    // ProgSaved to stay set must set it after filling the box.
    connect(progEdit_, &QPlainTextEdit::textChanged, this, [] { Prog().ProgSaved = 0; });
    connect(BtnCom_, &QPushButton::clicked, this, &frmProg::BtnCom_Click);
    // A value set by code counts too, since valueChanged does not tell it from the user's drag.
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this] {
        mylist_->hide();
        HScroll1_->hide();
    });

    connect(mylist_, &ProgramListView::DblClick, this, [this] { keepListView([this] { mylist_DblClick(); }); });
    // Enter (13) opens the row for a change, like Edit > Modify. NameBoxActive is cleared for
    // other keys too, and for Enter only after the change command has returned.
    connect(mylist_, &ProgramListView::KeyDown, this, [this](int key) {
        if (key == 13)
            keepListView([this] { editing_.MenuModify_Click(); });
        Prog().NameBoxActive = 0;
    });
    connect(mylist_, &ProgramListView::Click, this, [this] {
        // The test skips the call when toolbar button 0 is already disabled.
        if (toolbarButton0Enabled())
            setToolbarEnabled(false);
        Prog().NameBoxActive = 0;
    });
    connect(mylist_, &ProgramListView::MouseDown, this, &frmProg::listMouseDown);

    connect(group_, &PaletteList::Click, this, &frmProg::group_Click);
    connect(Inst_, &PaletteList::Click, this, &frmProg::Inst_Click);
    // PaletteList emits KeyDown before the list moves, so both fields are set by the time a move
    // by key reaches Inst_Click. For the Down key the order is KeyDown(40), InstLastKey_ = 40,
    // then Click.
    connect(Inst_, &PaletteList::KeyDown, this, [this](int key) {
        InstKeyPressed_ = true;
        InstLastKey_ = key;
    });
    // Comes after a possible Click and overwrites the key code with the character code: an
    // unshifted A key leaves 65 first, then 97. Enter does not move the row and so raises no
    // Click, which is why Inst_Click is called here directly.
    connect(Inst_, &PaletteList::KeyPress, this, [this](int key) {
        InstLastKey_ = key;
        if (key == 13)
            Inst_Click();
    });
    for (PaletteList* list : {group_, Inst_})
        connect(list, &PaletteList::MouseMove, this, &frmProg::showListOverPalette);
}

// The object names given to the Edit entries are used again by listMouseDown, which picks entries
// by name to enable them; a renamed entry would silently drop out there.
void frmProg::buildMenus()
{
    using ProgAction::New;
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // The returned lambda keeps a copy of the name. QLatin1String does not own its characters, but
    // the ProgAction names point to string literals, which live as long as the program.
    const auto run = [](QLatin1String name) { return [name] { RunProgAction(name); }; };
    connect(AddMenuCommand(this, file, "btnNew", "&New", QKeySequence("Ctrl+N")), &QAction::triggered, this, run(New));
    connect(AddMenuCommand(this, file, "btnOpen", "&Open", QKeySequence("Ctrl+O")), &QAction::triggered, this,
            run(ProgAction::Open));
    connect(AddMenuCommand(this, file, "btnSave", "&Save", QKeySequence("Ctrl+S")), &QAction::triggered, this,
            run(ProgAction::Save));
    connect(AddMenuCommand(this, file, "btnSaveAs", "Save &As", QKeySequence("Ctrl+A")), &QAction::triggered, this,
            run(ProgAction::SaveAs));
    connect(AddMenuCommand(this, file, "btnPntProg", "Print Program"), &QAction::triggered, this,
            run(ProgAction::PrintProgram));
    connect(AddMenuCommand(this, file, "btnPntCode", "Print Code"), &QAction::triggered, this, run(ProgAction::PrintCode));
    file->addSeparator();
    connect(AddMenuCommand(this, file, "btnExit", "E&xit"), &QAction::triggered, this, &frmProg::mnuExit_Click);

    btnEdit_ = menuBar_->addMenu(QStringLiteral("&Edit"));
    btnEdit_->setObjectName(QStringLiteral("btnEdit"));
    // Wraps a ListEditing command so that it runs inside keepListView, as the list's own double
    // click and Enter do. Both lambdas capture by value because the connection outlives this
    // function; a reference to `command` would dangle.
    const auto edit = [this](void (ListEditing::*command)()) {
        return [this, command] { keepListView([this, command] { (editing_.*command)(); }); };
    };
    connect(AddMenuCommand(this, btnEdit_, "MenuCopy", "&Copy", QKeySequence("Ctrl+C")), &QAction::triggered, this,
            edit(&ListEditing::MenuCopy_Click));
    connect(AddMenuCommand(this, btnEdit_, "MenuCut", "&Cut", QKeySequence("Ctrl+X")), &QAction::triggered, this,
            edit(&ListEditing::MenuCut_Click));
    connect(AddMenuCommand(this, btnEdit_, "MenuPast", "&Paste", QKeySequence("Ctrl+V")), &QAction::triggered, this,
            edit(&ListEditing::MenuPast_Click));
    connect(AddMenuCommand(this, btnEdit_, "MenuDelete", "&Delete", QKeySequence(Qt::Key_Delete)), &QAction::triggered, this,
            edit(&ListEditing::MenuDelete_Click));
    btnEdit_->addSeparator();
    connect(AddMenuCommand(this, btnEdit_, "MenuModify", "&Modify", QKeySequence("Ctrl+M")), &QAction::triggered, this,
            edit(&ListEditing::MenuModify_Click));
    connect(AddMenuCommand(this, btnEdit_, "MenuInsert", "&Insert", QKeySequence("Ctrl+I")), &QAction::triggered, this,
            edit(&ListEditing::MenuInsert_Click));
    btnEdit_->addSeparator();
    connect(AddMenuCommand(this, btnEdit_, "Mnucomm", "Insert Comme&nt", QKeySequence("Ctrl+E")), &QAction::triggered, this,
            &frmProg::Mnucomm_Click);
    MnuOut_ = AddMenuCommand(this, btnEdit_, "MnuOut", "Comment O&ut", QKeySequence("Ctrl+U"));
    // Qt flips the tick of a checkable entry before triggered is emitted, so MnuOut_Click cannot
    // rely on isChecked() and uses mnuOutChecked_ instead.
    MnuOut_->setCheckable(true);
    connect(MnuOut_, &QAction::triggered, this, &frmProg::MnuOut_Click);
    mnuVwCode_ = AddMenuCommand(this, btnEdit_, "mnuVwCode", "View Co&de", QKeySequence("Ctrl+D"));
    connect(mnuVwCode_, &QAction::triggered, this, &frmProg::mnuVwCode_Click);
    connect(AddMenuCommand(this, btnEdit_, "MenuFind", "&Find", QKeySequence("Ctrl+F")), &QAction::triggered, this,
            run(ProgAction::Find));

    mnuView_ = menuBar_->addMenu(QStringLiteral("&View"));
    mnuView_->setObjectName(QStringLiteral("mnuView"));
    connect(AddMenuCommand(this, mnuView_, "btnVwProgram", "&Program", QKeySequence("Ctrl+P")), &QAction::triggered, this,
            &frmProg::btnVwProgram_Click);
    connect(AddMenuCommand(this, mnuView_, "btnVwCode", "All Source Co&de", QKeySequence("Ctrl+H")), &QAction::triggered,
            this, &frmProg::btnVwCode_Click);

    QMenu* imports = menuBar_->addMenu(QStringLiteral("&Import"));
    imports->setObjectName(QStringLiteral("mnuImport"));
    connect(AddMenuCommand(this, imports, "module", "&Import module"), &QAction::triggered, this,
            run(ProgAction::ImportModule));
    connect(AddMenuCommand(this, imports, "mnuimpprog", "Import Program"), &QAction::triggered, this,
            run(ProgAction::ImportProgram));

    QMenu* option = menuBar_->addMenu(QStringLiteral("&Option"));
    option->setObjectName(QStringLiteral("mnuOption"));
    btnStatus_ = option->addMenu(QStringLiteral("Program Status"));
    btnStatus_->setObjectName(QStringLiteral("btnStatus"));
    // aboutToShow comes before the submenu is drawn, so captions changed by the procedure are
    // already right when it opens.
    connect(btnStatus_, &QMenu::aboutToShow, this, run(ProgAction::ProgramStatus));
    mnuTrace_ = option->addMenu(QStringLiteral("Trace Program"));
    mnuTrace_->setObjectName(QStringLiteral("mnuTrace"));
    // Threads 0 to 3; progStatus_ and btnXQ_ need room for four entries each.
    for (int n = 0; n < 4; ++n) {
        QAction* status = AddMenuCommand(this, btnStatus_, QStringLiteral("progStatus(%1)").arg(n),
                                     QStringLiteral("Thread %1 - Not Running").arg(n));
        status->setCheckable(true);
        // Undoes the tick Qt has just set on the click. setChecked emits toggled, not triggered,
        // so this does not call itself again.
        connect(status, &QAction::triggered, this, [status] { status->setChecked(false); });
        progStatus_[std::size_t(n)] = status;

        QAction* trace = AddMenuCommand(this, mnuTrace_, QStringLiteral("btnXQ(%1)").arg(n), QStringLiteral("Thread %1").arg(n));
        trace->setCheckable(true);
        // Clearing the four ticks and setting one keeps a single thread ticked. It also covers a
        // click on the entry already ticked, which Qt has just unticked. TraceThread is set before
        // the trace runs, because the procedure is given no thread number. The loop over btnXQ_
        // relies on the array being full, which it is once this function has ended.
        connect(trace, &QAction::triggered, this, [this, n] {
            for (QAction* item : btnXQ_)
                item->setChecked(false);
            btnXQ_[std::size_t(n)]->setChecked(true);
            Prog().TraceThread = qint16(n);
            RunProgAction(ProgAction::Trace);
        });
        btnXQ_[std::size_t(n)] = trace;
    }

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(AddMenuCommand(this, help, "mnuHelpProg", "Help on &Programming"), &QAction::triggered, this,
            &frmProg::mnuHelpProg_Click);
    AddMenuCommand(this, help, "mnuAbout", "&About");
}
