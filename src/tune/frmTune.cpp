/*
 * Offers the two tuning methods and gives way to the window of the chosen one. Show reuses a
 * loaded chooser and centres only a new one. Both a choice and DONE close the chooser through
 * closeForHandover, which raises the hand-over flag before the close; DONE then lowers it, as no
 * window follows. The unload work runs once, at the first close event.
 */
#include "tune/frmTune.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "scope/ToolWindowUnload.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

QWidget* frmTune::Show()
{
    frmTune* chooser = Loaded();
    // Taken before Get(), because afterwards chooser is set in both cases and a new window could
    // not be told from an old one.
    const bool loading = !chooser;
    if (loading)
        chooser = Get();
    chooser->showInFrame();
    if (loading) {
        CenterForm(chooser);
        App().ActiveFormName = "frmTune";
    }
    return chooser;
}

frmTune::frmTune()
    : FrameChild("frmTune", "Tuning ")
{
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(" Tuning Methods ", this);
    auto* methods = new QVBoxLayout(frame);
    // The position of a caption is the index passed to btnTuning_Click, where 0 opens automatic
    // tuning and anything else manual tuning; the two must be changed together.
    const char* captions[2] = {"&Automatic Tuning", "&Manual Tuning"};
    for (int index = 0; index < 2; ++index) {
        auto* method = new QPushButton(captions[index], frame);
        method->setObjectName(QString("btnTuning(%1)").arg(index));
        method->setAutoDefault(false);
        methods->addWidget(method);
        connect(method, &QPushButton::clicked, this, [this, index] { btnTuning_Click(index); });
    }
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* done = new QPushButton("DO&NE", this);
    done->setObjectName("btnOK");
    // DONE is the default button, and the others have auto-default turned off so that they do not
    // take that role when focused.
    done->setDefault(true);
    auto* help = new QPushButton(" &HELP", this);
    help->setObjectName("btnHelp");
    help->setAutoDefault(false);
    buttons->addWidget(done);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(done, &QPushButton::clicked, this, &frmTune::btnOK_Click);
    connect(help, &QPushButton::clicked, this, &frmTune::btnHelp_Click);
    addToFrame();
}

void frmTune::Form_Activate()
{
    // A late activation, after the close, must not overwrite the name of the form that took over.
    if (unloaded_)
        return;
    InitHelp(this);
    App().ActiveFormName = "frmTune";
}

void frmTune::closeForHandover()
{
    // The flag must be up before the close, since code that runs during the close may read it.
    App().FormHandover = -1;
    if (QWidget* window = frameWindow())
        window->close();
    else
        close();
}

void frmTune::btnTuning_Click(int Index)
{
    AppState& app = App();
    // The toolbar is marked busy over the whole change, from the close of the chooser until the
    // next window is open. After the close only Index and app are used, not the members of the
    // closed window.
    app.ToolbarBusy = -1;
    closeForHandover();
    OpenWindow(Index == 0 ? "frmTuneGen" : "frmTuneManual");
    app.ToolbarBusy = 0;
}

void frmTune::btnOK_Click()
{
    closeForHandover();
    // The hand-over flag would keep the frame's exit question away.
    App().FormHandover = 0;
}

void frmTune::btnHelp_Click()
{
    HelpContext(2680);
}

void frmTune::closeEvent(QCloseEvent* event)
{
    // The close is accepted each time, but a second close event skips the unload work.
    if (!unloaded_) {
        unloaded_ = true;
        Unloaded();
        ToolWindowUnload();
    }
    event->accept();
}
