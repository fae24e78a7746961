/*
 * Manages the life of the single program window and passes statement calls from the instruction
 * dialogs on to its model. Show creates the window inside an MDI sub-window or brings back the
 * open one; closing it destroys both, and the destructor withdraws the window from the places
 * where others look it up. InstructionDialogUnloaded returns control to the window after a dialog.
 */
#include "program/editor/frmProg.h"

#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "program/editor/ProgActions.h"
#include "program/editor/ProgFilesLink.h"
#include "program/model/KindRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

QWidget* frmProg::Show()
{
    Frame* frame = TheFrame();
    frmProg* window = Loaded();
    if (!window) {
        window = Get();
        // The sub-window owns the form, so deletion on close also destroys the form, and the next
        // Show builds a new one.
        QMdiSubWindow* sub = frame->MdiArea()->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // With the form as context object, Qt drops this connection when the form is destroyed, so
        // the captured pointers are not used after that.
        connect(frame->MdiArea(), &QMdiArea::subWindowActivated, window, [window, sub](QMdiSubWindow* active) {
            if (active == sub)
                window->Form_Activate();
        });
        window->Form_Load();
    }
    frame->ShowChild(window);
    return window;
}

// Members are initialized in the order the class declares them: list_, model_, editing_. Keep that
// order, because each one is handed to the next.
frmProg::frmProg()
    : model_(Prog(), list_, Kinds()),
      editing_(model_, {[this](bool on) { highlightInst(on); }, [] { RunProgAction(ProgAction::New); }})
{
    setObjectName(QStringLiteral("frmProg"));
    SetEditorHost(this);
    buildControls();
    buildMenus();
    connectModel();
    files_ = std::make_unique<ProgFilesLink>(*this);
    // A comment row opens in the comment box of this window.
    Kinds().registerLoader(LoaderId::LoadProgcomm, [](ProgramModel&, const QString& Temp, qint16) {
        // The window is looked up on every call instead of capturing this, so a loader call after
        // closing does nothing.
        if (frmProg* window = frmProg::Loaded())
            window->LoadProgcomm(Temp);
    });
}

frmProg::~frmProg()
{
    forgetWindow();
}

void frmProg::forgetWindow()
{
    // The test keeps a dying window from clearing the entry of another instance.
    if (Loaded() == this)
        Unloaded();
    RemoveEditorHost(this);
}

QWidget* frmProg::framedWindow() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return const_cast<frmProg*>(this);
}

bool frmProg::isMaximized() const
{
    return framedWindow()->isMaximized();
}

void frmProg::Unload()
{
    framedWindow()->close();
}

// --- The statement hand-over: the model does the work ------------------------

void frmProg::viewOneModCode(QString& buffe, qint16& Numlines, float Layer)
{
    model_.viewOneModCode(buffe, Numlines, Layer);
}

void frmProg::Addtolist()
{
    model_.Addtolist();
}

void frmProg::addtocfg()
{
    model_.addtocfg();
}

void frmProg::AddMultLinToLis(const QString& title, const QString& cmdLine, const QString& formName)
{
    model_.AddMultLinToLis(title, cmdLine, formName);
}

void frmProg::seleEdit()
{
    model_.seleEdit();
}

void frmProg::viewProg()
{
    model_.viewProg();
}

void frmProg::LoadToList()
{
    model_.LoadToList();
}

DispatchResult frmProg::SelectLoad(const QString& Temp)
{
    return model_.SelectLoad(Temp);
}

void frmProg::Comments(const QString& Temp)
{
    model_.Comments(Temp);
}

void frmProg::InstructionDialogUnloaded()
{
    QWidget* framed = framedWindow();
    framed->setEnabled(true);
    // Enabling the frame does not enable a form that was itself disabled, so both are set.
    setEnabled(true);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(framed))
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    framed->raise();
    ProgramState& s = Prog();
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
    App().ActiveFormName = QStringLiteral("frmProg");
    EnableSaveAndOpen();
}

void frmProg::setToolbarEnabled(bool enabled)
{
    // Without a loaded frame nothing happens. The cast needs the button values to run from 0
    // without gaps.
    if (Frame* frame = LoadedFrame())
        for (int i = 0; i < ToolbarButtonCount; ++i)
            frame->ToolbarButtonOf(ToolbarButton(i))->setEnabled(enabled);
}
