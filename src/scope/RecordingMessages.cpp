/*
 * Builds and shows two message windows without blocking the caller. Open closes a loaded window of
 * the same name, constructs a new one and hands it to shown(), which sizes, centres and raises it.
 * Both windows are deleted once closed, so a caller that keeps the returned pointer must allow for
 * the user closing the window first.
 */
#include "scope/RecordingMessages.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/shell/Frame.h"
#include "core/shell/WindowRegistry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* picture(QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("Picture1");
    label->setPixmap(parent->style()->standardIcon(icon).pixmap(32, 32));
    return label;
}

template <class Window>
Window* shown(Window* window)
{
    // The size must be settled before CenterForm places the window, or it would be centred by its
    // old size.
    window->adjustSize();
    CenterForm(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void closeLoaded(const QString& formName)
{
    if (QWidget* open = FindLoadedWindow(formName))
        open->close();
}

} // namespace

frmRecWaitMsg* frmRecWaitMsg::Open(const QString& text)
{
    closeLoaded("frmRecWaitMsg");
    auto* window = new frmRecWaitMsg;
    // Set before shown(), so that the window is sized to the text.
    window->myMsg_->setText(text);
    return shown(window);
}

frmRecWaitMsg::frmRecWaitMsg()
    : CoreDialog("frmRecWaitMsg", TheFrame()->FrameWindow())
{
    setWindowTitle("Scope - Wait Message");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout;
    row->addWidget(picture(QStyle::SP_MessageBoxInformation, this));
    myMsg_ = new QLabel(this);
    myMsg_->setObjectName("myMsg");
    // Plain text keeps characters such as < in the caller's text from being read as markup.
    myMsg_->setTextFormat(Qt::PlainText);
    row->addWidget(myMsg_);
    layout->addLayout(row);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    InitHelp(this);
}

frmDatRecMsg* frmDatRecMsg::Open()
{
    closeLoaded("frmDatRecMsg");
    return shown(new frmDatRecMsg);
}

frmDatRecMsg::frmDatRecMsg()
    : CoreDialog("frmDatRecMsg", TheFrame()->FrameWindow())
{
    setWindowTitle("Scope - Message");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture(QStyle::SP_MessageBoxInformation, this));
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel("Recording Data ...", this));
    texts->addWidget(new QLabel("Please wait !!!", this));
    layout->addLayout(texts);
    InitHelp(this);
}

void frmDatRecMsg::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same route as the close box, so WA_DeleteOnClose applies to it too; other
    // keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    CoreDialog::keyPressEvent(event);
}
