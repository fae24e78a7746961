/*
 * Takes a modeless dialog from opening to closing: the constructor notes the opener, present()
 * shows the dialog, and closeEvent gives control back to the opener and zeroes the program's
 * modify and insert flags. The dialog deletes itself on close, so a caller must not use a plain
 * pointer to it after that.
 */
#include "teach/windows/TeachDialogFrame.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/help/HelpContextIds.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "program/model/ProgramState.h"
#include "teach/TeachMessage.h"
#include "teach/TeachState.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPushButton>

TeachDialogFrame::TeachDialogFrame(const QString& formName, const QString& caption, QWidget* opener)
    // A child of the main frame, not of its opener: the output dialog's
    // opener is disabled while the dialog is open.
    : CoreDialog(formName, TheFrame() ? TheFrame()->FrameWindow() : nullptr)
    , opener_(opener)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void TeachDialogFrame::present()
{
    // An older dialog's closeEvent has run, opener and flags included, before this one comes to
    // the front. Its deletion is deferred, so the widgets in the list stay valid during the loop.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->objectName() == objectName() && window->isVisible())
            window->close();
    CenterForm(this);
    show();
    raise();
    activateWindow();
}

void TeachDialogFrame::closeEvent(QCloseEvent* event)
{
    // A closed dialog can get another close event; unloaded_ keeps that from raising the opener or
    // zeroing the flags a second time.
    if (!unloaded_) {
        unloaded_ = true;
        if (opener_) {
            opener_->setEnabled(true);
            opener_->raise();
            opener_->activateWindow();
        }
        ProgramState& prog = Prog();
        prog.ModifyMode = 0;
        prog.InsertMode = 0;
        prog.InsertPointSet = 0;
        EnableSaveAndOpen();
    }
    event->accept();
}

QPushButton* TeachDialogFrame::addButton(QBoxLayout* row, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // An auto-default button in a dialog can be pressed by Enter typed elsewhere; this turns that
    // off.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QPushButton* TeachDialogFrame::addHelpButton(QBoxLayout* row, const QString& name)
{
    QPushButton* help = addButton(row, name, "&HELP");
    const QString form = objectName();
    connect(help, &QPushButton::clicked, this, [form] { HelpContext(HelpContextId(form)); });
    return help;
}

bool TeachDialogFrame::tableFullRefused()
{
    if (!Teach().tableFull())
        return false;
    MsgBox(TableFullText(), MsgButtons::Ok, MsgIcon::Information, TeachMessageTitle);
    return true;
}
