#pragma once
// The main frame window: the multiple-document frame that holds every child
// window of the tool, with the main toolbar across its top. The toolbar's
// buttons are addressed by index everywhere: 0 Setup, 1 Tune, 2 Save, 3 Exit,
// 4 Scope, 5 Program, 6 Display, 7 Teach By Joy Stick, 8 Jog, 9 Terminal or
// Module Editor, 10 Open, 11 Help; 12 exists hidden and does nothing.
#include <QMainWindow>

#include <array>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QWidget;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 13;

    // The frame of the run, loaded (hidden) on first use.
    static MDIForm1* Get();
    // The frame when it is loaded, else nullptr (also while it is torn down).
    static MDIForm1* Loaded();

    ~MDIForm1() override;

    // Shows the frame maximised.
    void ShowFrame();
    // Shows a child window inside the frame (adding it on its first show), and the frame with it.
    QMdiSubWindow* ShowChild(QWidget* window);
    QMdiArea* MdiArea() const { return mdiArea_; }

    QPushButton* MyToolBarButtons(int index) const;
    QLabel* MyLabel(int index) const;

    // The toolbar action of a button; the Help menu runs it with 11.
    void MyToolBarButtons_Click(int index);
    // Save and Open of the program window.
    void ToolBarButtonSave();
    void ToolBarButtonOpen();

    // The pointer over button index, over the strip outside the buttons, and
    // over the frame's free client area.
    void MyToolBarButtons_MouseMove(int index);
    void MytoolBar_MouseMove();
    void MDIForm_MouseMove();

    // Offline: buttons 1, 4, 6, 7, 8 and 11 hidden. After a connect: buttons
    // 1, 4, 6, 7, 8, 9, 10 and 11 shown.
    void HideOfflineButtons();
    void ShowOnlineButtons();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MDIForm1();
    void buildToolbar();
    void enableAllButtons();
    void openTerminalOrEditor();
    void dispatchSaveOpen(bool save);

    QWidget* MytoolBar_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    std::array<QPushButton*, ButtonCount> buttons_{};
    std::array<QLabel*, ButtonCount> labels_{};
};
