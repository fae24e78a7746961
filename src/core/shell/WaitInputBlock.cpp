/*
 * Construction blocks the frame's input except for wayOut, destruction unblocks it; both need a
 * loaded frame.
 */
#include "core/shell/WaitInputBlock.h"

#include "core/shell/Frame.h"

WaitInputBlock::WaitInputBlock(QWidget* wayOut)
{
    if (Frame* frame = LoadedFrame())
        frame->BlockInputBut(wayOut);
}

WaitInputBlock::~WaitInputBlock()
{
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(false);
}
