#pragma once
// What the windows of the tool need of the main frame, without knowing it:
// its window as a parent, its child area, its toolbar's buttons, the Save and
// Open enabling and a tool-wide input block. The frame implements it and
// installs a provider, which loads the frame when it is asked to.
#include <functional>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QWidget;

// The toolbar's buttons; the value is the button's index in its objectName
// "MyToolBarButtons(n)". Button 12 exists hidden and does nothing.
enum class ToolbarButton {
    Setup = 0,
    Tune = 1,
    Save = 2,
    Exit = 3,
    Scope = 4,
    Program = 5,
    Display = 6,
    TeachByJoyStick = 7,
    Jog = 8,
    Terminal = 9,
    Open = 10,
    Help = 11,
    Unused = 12,
};
inline constexpr int ToolbarButtonCount = 13;

class Frame {
public:
    virtual QMainWindow* FrameWindow() = 0;
    virtual QMdiArea* MdiArea() const = 0;
    // Shows a child window inside the frame (adding it on its first show), and the frame with it.
    virtual QMdiSubWindow* ShowChild(QWidget* window) = 0;
    virtual QPushButton* ToolbarButtonOf(ToolbarButton button) const = 0;
    // While blocked, no mouse or key input reaches any window of the tool but
    // the tool's own message boxes and input boxes.
    virtual void SetInputBlocked(bool blocked) = 0;
    // The same block, but the way out of a long wait (its stop button, or the
    // window whose closing ends it) still takes the pointer and the keyboard.
    // SetInputBlocked(false) ends it.
    virtual void BlockInputBut(QWidget* wayOut) = 0;
    // Shows the frame with its offline toolbar, the run offline.
    virtual void ShowOffline() = 0;

protected:
    ~Frame() = default;
};

// `load` asks for the frame to be loaded when it is not; without it the
// provider returns nullptr then.
using FrameProvider = std::function<Frame*(bool load)>;

// An empty provider takes it away again.
void SetFrameProvider(FrameProvider provider);

// The frame, loaded (hidden) on first use; nullptr when no provider is installed.
Frame* TheFrame();
// The frame when it is loaded, else nullptr.
Frame* LoadedFrame();

// What the tool's windows do as they close: the toolbar's Save and Open are
// enabled again (when the frame is loaded).
void EnableSaveAndOpen();

// What the windows that start the tool without a controller (the offline
// chooser, the serial settings and the offline set-up) do as they close:
// once the close is over, when no window of the tool is on screen the frame
// is shown offline, so that the tool never runs on without a window.
void KeepToolInSight();
