#pragma once
// The main frame window: the multiple-document frame that holds every child
// window of the tool, with the main toolbar across its top. The toolbar's
// buttons are addressed by index here (see ToolbarButton): 0 Setup, 1 Tune,
// 2 Save, 3 Exit, 4 Scope, 5 Program, 6 Display, 7 Teach By Joy Stick, 8 Jog,
// 9 Terminal or Module Editor, 10 Open, 11 Help; 12 exists hidden and does
// nothing. The windows of the features reach it as the Frame it installs.
#include "core/shell/DialogInstance.h"
#include "core/shell/Frame.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QWidget;

class MDIForm1 : public QMainWindow, public Frame, public DialogInstance<MDIForm1> {
    Q_OBJECT
public:
    static constexpr int ButtonCount = ToolbarButtonCount;

    // Installs the frame as the tool's Frame; Get() loads it (hidden) on first use.
    static void InstallFrameProvider();

    ~MDIForm1() override;

    // Shows the frame maximised.
    void ShowFrame();
    QMainWindow* FrameWindow() override { return this; }
    QMdiSubWindow* ShowChild(QWidget* window) override;
    QMdiArea* MdiArea() const override { return mdiArea_; }
    QPushButton* ToolbarButtonOf(ToolbarButton button) const override { return MyToolBarButtons(int(button)); }
    void SetInputBlocked(bool blocked) override;
    void BlockInputBut(QWidget* wayOut) override;
    // Hides the offline buttons, sets Offline to -1 and shows the frame.
    void ShowOffline() override;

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
    friend class DialogInstance<MDIForm1>;
    MDIForm1();
    void buildToolbar();
    void enableAllButtons();
    void openTerminalOrEditor();
    void dispatchSaveOpen(bool save);

    QWidget* MytoolBar_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    std::array<QPushButton*, ButtonCount> buttons_{};
    std::array<QLabel*, ButtonCount> labels_{};
    QObject* inputBlock_ = nullptr;
};
