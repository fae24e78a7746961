#pragma once
// The program list box `mylist`: a view of the program list rows in which
// several rows can be selected. The rows' selected state and the current row
// live in the ProgramList, where the editing commands read and set them; this
// view shows them and writes back what the user selects. It reports the
// list's own events to the program window.
#include <QListView>

#include <functional>

class ProgramList;

class ProgramListView : public QListView {
    Q_OBJECT
public:
    ProgramListView(ProgramList& rows, QWidget* parent);

    // The pointer's Y in twips at the last mouse-down.
    int lastMouseYTwips() const { return lastMouseY_; }

signals:
    void DblClick();
    void Click();
    // Enter (key code 13) and the other keys, after the list has handled them.
    void KeyDown(int vbKeyCode);
    // A mouse button went down on the list (the selection has followed it).
    void MouseDown(Qt::MouseButton button, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showModelSelection();
    void takeViewSelection();

    ProgramList& rows_;
    bool syncing_ = false;
    bool pressed_ = false;
    int lastMouseY_ = 0;
};
