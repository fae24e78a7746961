#pragma once
// The common frame of the status display and the terminal: a child window of
// the main frame with a fixed border and no minimise and maximise boxes,
// whose objectName is its form name, that learns when it becomes the
// frame's active child, and that is unloaded (deleted) when it is closed.
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

class FrameChild : public QWidget {
    Q_OBJECT
public:
    FrameChild(const QString& formName, const QString& caption);

protected:
    // Puts the window into the main frame, not shown yet, sized to its contents.
    void addToFrame();
    // Shows the window in the main frame and makes it the active child;
    // Form_Activate runs soon after, from the event loop.
    void showInFrame();
    // Runs each time the window becomes the active window of the tool: as
    // the active child of the frame after another child (or none) was, and
    // as the frame's active child when the frame takes over again from
    // another window of the tool (a dialog that recorded its own name in
    // ActiveFormName). Message boxes, help and other programs do not count.
    virtual void Form_Activate() = 0;
    // The sub-window of the frame that holds this window, nullptr before
    // the first show.
    QMdiSubWindow* frameWindow() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void subWindowActivated(QMdiSubWindow* window);
    void frameActivated();

    bool active_ = false;
    QPointer<QWidget> mainFrame_;
};
