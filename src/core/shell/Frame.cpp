/*
 * Reaches the main frame through one installed provider, called with true where the frame may be
 * loaded and with false where it must already exist.
 */
#include "core/shell/Frame.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

FrameProvider& provider()
{
    static FrameProvider installed;
    return installed;
}

}  // namespace

void SetFrameProvider(FrameProvider newProvider)
{
    provider() = std::move(newProvider);
}

Frame* TheFrame()
{
    return provider() ? provider()(true) : nullptr;
}

Frame* LoadedFrame()
{
    return provider() ? provider()(false) : nullptr;
}

void EnableSaveAndOpen()
{
    // LoadedFrame rather than TheFrame, so that a closing window does not load the frame just to
    // enable two buttons.
    if (Frame* frame = LoadedFrame()) {
        frame->ToolbarButtonOf(ToolbarButton::Save)->setEnabled(true);
        frame->ToolbarButtonOf(ToolbarButton::Open)->setEnabled(true);
    }
}

void KeepToolInSight()
{
    // After the close, and after whatever window the closing one hands over to has shown.
    QTimer::singleShot(0, qApp, [] {
        // One visible top-level window, whichever it is, is enough to leave the frame alone.
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                return;
        if (Frame* frame = LoadedFrame())
            frame->ShowOffline();
    });
}
