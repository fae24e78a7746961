#pragma once
// The tool's input during a window's long wait on the controller: held back
// from every window, as during any line-busy work, but for the wait's way
// out (its stop button, or the window whose closing ends the wait), which
// takes the pointer and the keyboard as before. It ends with the object.
class QWidget;

class WaitInputBlock {
public:
    explicit WaitInputBlock(QWidget* wayOut);
    ~WaitInputBlock();
    WaitInputBlock(const WaitInputBlock&) = delete;
    WaitInputBlock& operator=(const WaitInputBlock&) = delete;
};
