/*
 * Gives the instruction dialogs their shared life from load to close. The constructor sets up the
 * window, and a subclass then adds its controls through the add functions, which wire DONE, CANCEL
 * and HELP to their handlers. DONE can end in finishStatement, which closes the dialog when the
 * model answers Close, while CANCEL closes it directly. Either close passes through closeEvent,
 * where the common unload resets the mode fields and ActiveFormName that the dialogs share with
 * the editor.
 */
#include "instructions/common/InstructionDialog.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/help/HelpContextIds.h"
#include "core/platform/Twips.h"
#include "core/shell/ControlNames.h"
#include "core/shell/EditorHost.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "instructions/common/ValueBox.h"
#include "program/model/ProgramModel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QPushButton>

void PlaceTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QWidget* InstructionDialogParent()
{
    if (EditorHost* editor = Editor())
        return editor->EditorWindow();
    Frame* frame = LoadedFrame();
    // With neither window present the parent is null, and the dialog becomes a top-level window of
    // its own.
    return frame ? frame->FrameWindow() : nullptr;
}

void ShowInstructionDialog(QWidget* dialog)
{
    dialog->show();
    // Raising only changes the stacking order; activateWindow is what asks for the keyboard focus.
    dialog->raise();
    dialog->activateWindow();
}

void RunDialogUnload(ProgramModel& model)
{
    // An open editor does the whole unload itself. The steps below stand in for it when there is
    // none, so a change to the unload has to be made on both sides.
    if (EditorHost* editor = Editor()) {
        editor->InstructionDialogUnloaded();
        return;
    }
    ProgramState& s = model.state();
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
    App().ActiveFormName = QStringLiteral("frmProg");
    EnableSaveAndOpen();
}

void ReopenDialog(ProgramModel& model, const std::function<InstructionDialog*()>& freshFilled)
{
    ProgramState& s = model.state();
    // Set before freshFilled runs, so that code reached while the window is built and filled
    // already sees -1. It stays -1 through a DONE run below and returns to 0 only at the end.
    s.LoadingLine = -1;
    // The result is used at once without a test, so freshFilled must return a window.
    InstructionDialog* dialog = freshFilled();
    ShowInstructionDialog(dialog);
    // DONE may close the window, and a closed window is deleted, so the pointer is not used after
    // this call.
    if (s.ViewCodeMode == -1)
        dialog->btnDone_Click();
    s.LoadingLine = 0;
}

InstructionDialog::InstructionDialog(const QString& formName, const QString& caption, QSize twips,
                                     const QString& messageTitle, ProgramModel& model)
    : CoreDialog(formName, InstructionDialogParent())
    , model_(model)
    , messageTitle_(messageTitle)
{
    // Qt deletes the dialog once its close is accepted. It must therefore be created with new, and
    // a plain pointer to it is not to be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(caption);
    setFixedSize(TwipsToPixels(twips.width()), TwipsToPixels(twips.height()));
    App().ActiveFormName = formName;
    // Comes after setFixedSize, so that the final size is the one centred.
    CenterForm(this);
}

ProgramState& InstructionDialog::state() const
{
    return model_.state();
}

void InstructionDialog::btnCancel_Click()
{
    close();
}

void InstructionDialog::btnHelp_Click()
{
    // The help topic follows the object name, so renaming the window changes which topic is looked
    // up.
    HelpContext(HelpContextId(objectName()));
}

QPushButton* InstructionDialog::addDoneButton(const QString& objectName, const QString& caption, int left, int top,
                                              int width, int height)
{
    QPushButton* button = NamedButton(caption, objectName, this);
    PlaceTwips(button, left, top, width, height);
    // The call is virtual and reaches the subclass's DONE. With this as context, the connection
    // ends when the dialog is destroyed.
    connect(button, &QPushButton::clicked, this, [this] { btnDone_Click(); });
    return button;
}

QPushButton* InstructionDialog::addCancelButton(const QString& objectName, const QString& caption, int left, int top,
                                                int width, int height)
{
    QPushButton* button = NamedButton(caption, objectName, this);
    PlaceTwips(button, left, top, width, height);
    connect(button, &QPushButton::clicked, this, &InstructionDialog::btnCancel_Click);
    return button;
}

QPushButton* InstructionDialog::addHelpButton(int left, int top, int width, int height)
{
    QPushButton* button = addInertHelpButton(left, top, width, height);
    connect(button, &QPushButton::clicked, this, &InstructionDialog::btnHelp_Click);
    return button;
}

QPushButton* InstructionDialog::addInertHelpButton(int left, int top, int width, int height)
{
    QPushButton* button = NamedButton(QStringLiteral("&HELP"), QStringLiteral("btnHelp"), this);
    PlaceTwips(button, left, top, width, height);
    return button;
}

QGroupBox* InstructionDialog::addFrame(const QString& objectName, const QString& caption, QRect twips,
                                       QWidget* parent)
{
    // The parent owns the frame and is the origin of its coordinates, so the same twips land
    // elsewhere under another parent.
    auto* frame = new QGroupBox(caption, parent ? parent : this);
    frame->setObjectName(objectName);
    PlaceTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

QLabel* InstructionDialog::addLabel(const QString& objectName, const QString& caption, int left, int top, int width,
                                    int height, QWidget* parent)
{
    auto* label = new QLabel(caption, parent ? parent : this);
    label->setObjectName(objectName);
    PlaceTwips(label, left, top, width, height);
    return label;
}

ValueBox* InstructionDialog::addValueBox(const QString& objectName, QLabel* caption, QRect twips, QWidget* parent)
{
    auto* box = new ValueBox(objectName, parent ? parent : this);
    PlaceTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    // The caption is used without a test and must exist. Its "&" letter then moves the focus to
    // the box.
    caption->setBuddy(box);
    box->setText(QStringLiteral("0"));
    return box;
}

std::array<QRadioButton*, 2> InstructionDialog::addOptionPair(const QString& frameName, const QString& frameCaption,
                                                             QRect frameTwips, const QString& optionName,
                                                             const std::array<QString, 2>& captions, QRect firstTwips,
                                                             QPoint stepTwips, QWidget* parent)
{
    QGroupBox* frame = addFrame(frameName, frameCaption, frameTwips, parent);
    std::array<QRadioButton*, 2> options{};
    for (int i = 0; i < 2; ++i) {
        // Sharing the frame as parent makes the two buttons exclusive: choosing one clears the
        // other.
        auto* option = new QRadioButton(captions[std::size_t(i)], frame);
        option->setObjectName(IndexedName(optionName, i));
        // A first button at (120, 240) with a step of (0, 360) puts the second at (120, 600),
        // counted from the frame's corner.
        const QRect place = firstTwips.translated(stepTwips * i);
        PlaceTwips(option, place.x(), place.y(), place.width(), place.height());
        options[std::size_t(i)] = option;
    }
    return options;
}

void InstructionDialog::finishStatement(const DoneStatement& done, DoneOptions options)
{
    // On any other outcome the dialog stays open with its entries.
    if (model_.FinishStatement(done, options) == DoneOutcome::Close)
        close();
}

MsgResult InstructionDialog::message(const QString& text, MsgButtons buttons, MsgIcon icon) const
{
    return MsgBox(text, buttons, icon, messageTitle_);
}

void InstructionDialog::closeEvent(QCloseEvent* event)
{
    ProgramState& kept = model_.state();
    // Copied by value before the unload, because kept is a reference and would show the cleared
    // fields afterwards.
    const std::array<qint16, 3> modes{kept.ModifyMode, kept.InsertMode, kept.InsertPointSet};
    const QString activeFormName = App().ActiveFormName;
    RunDialogUnload(model_);
    // The keep flags are separate bits, so a close may ask for both, one or neither.
    if (unloadKeeps_ & KeepEditModes) {
        kept.ModifyMode = modes[0];
        kept.InsertMode = modes[1];
        kept.InsertPointSet = modes[2];
    }
    if (unloadKeeps_ & KeepActiveFormName)
        App().ActiveFormName = activeFormName;
    // Runs after the kept values are back, so an override sees the final modes and form name, and
    // what it sets there stands.
    Form_Unload();
    event->accept();
}
