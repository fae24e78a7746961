/*
 * Gives the set-up's windows a common parent, a way to the front and their named buttons.
 */
#include "setup/dialogs/SetupWindowParts.h"

#include "core/shell/Frame.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QPushButton>

QWidget* SetupWindowParent()
{
    Frame* frame = TheFrame();
    // Null while there is no frame; a window given that has no parent.
    return frame ? frame->FrameWindow() : nullptr;
}

void BringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QPushButton* AddButton(QWidget* parent, QBoxLayout* row, const char* name, const char* caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}
