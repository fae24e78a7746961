/*
 * Asks for a new name for one input or output and reports it through the renamed signal; it
 * changes no label or stored name itself. Open closes a dialog still open, then shows a new one
 * without blocking, so the caller gets the pointer in time to connect to its signals. The dialog
 * deletes itself when it closes.
 */
#include "tools/frmIOname.h"

#include "core/shell/WindowRegistry.h"
#include "core/help/CenterForm.h"
#include "tools/rules/IONamesFile.h"
#include "core/shell/Frame.h"

#include <QMainWindow>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

class IONameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Invalid, unlike Intermediate, makes the line edit refuse the typed or pasted text at
        // once.
        return IsStorableIOName(input) ? Acceptable : Invalid;
    }
};

} // namespace

frmIOname* frmIOname::Open(const QString& oldName)
{
    CloseOpen();
    auto* dialog = new frmIOname(oldName);
    // The size is settled first, since centring depends on it.
    dialog->adjustSize();
    CenterForm(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void frmIOname::CloseOpen()
{
    if (QWidget* open = FindLoadedWindow("frmIOname"))
        open->close();
}

frmIOname::frmIOname(const QString& oldName)
    : CoreDialog("frmIOname", TheFrame()->FrameWindow())
{
    setWindowTitle("Change Input/Output Names");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QGroupBox(" Rename ", this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel("Change:", frame), 0, 0);
    oldName_ = new QLabel(oldName, frame);
    oldName_->setObjectName("oldName");
    oldName_->setTextFormat(Qt::PlainText);
    grid->addWidget(oldName_, 0, 1);
    grid->addWidget(new QLabel("To:", frame), 1, 0);
    ioName_ = new QLineEdit(frame);
    ioName_->setObjectName("ioName");
    ioName_->setMaxLength(IONameLength);
    ioName_->setValidator(new IONameValidator(ioName_));
    ioName_->setText(oldName.left(IONameLength));
    ioName_->setMinimumWidth(200);
    grid->addWidget(ioName_, 1, 1);
    // The dialog opens ready for the new name.
    ioName_->setFocus();
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&CANCEL", this);
    cancel->setObjectName("btnCancel");
    // Otherwise CANCEL would become the default button when focused and take the Return key from
    // OK.
    cancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &frmIOname::btnOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmIOname::btnCancel_Click);
    // finished is emitted for OK, CANCEL and the title bar's close button alike.
    connect(this, &QDialog::finished, this, &EnableSaveAndOpen);
}

void frmIOname::btnOK_Click()
{
    // The name goes out before the close, whose finished signal makes the display usable again.
    emit renamed(HeldIOName(ioName_->text()));
    close();
}

void frmIOname::btnCancel_Click()
{
    close();
}
