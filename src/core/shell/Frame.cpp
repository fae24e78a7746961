#include "core/shell/Frame.h"

#include <QPushButton>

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
    if (Frame* frame = LoadedFrame()) {
        frame->ToolbarButtonOf(ToolbarButton::Save)->setEnabled(true);
        frame->ToolbarButtonOf(ToolbarButton::Open)->setEnabled(true);
    }
}
