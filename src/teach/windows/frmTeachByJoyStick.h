#pragma once
// The teach-by-joystick window: the joystick program on the controller
// jogs the axes and records a point at each press of its button; the
// window's poll fetches the points into the step table with the rows'
// speeds, wait and output steps go between them, and once the joystick is
// disabled the steps are played back, edited in the grid, saved, loaded and
// written as a code module.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"
#include "teach/JoystickProgram.h"
#include "teach/MouseReplay.h"
#include "teach/TeachGrid.h"
#include "teach/TeachLink.h"

#include <QPointer>

#include <array>

class ControllerPoll;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TeachGridView;

class frmTeachByJoyStick : public FrameChild, public DialogInstance<frmTeachByJoyStick>, private ReplaySink {
    Q_OBJECT
public:
    static QWidget* Show();

    void Option1_Click(int Index);
    void btnData_Click(int Index);
    void btnOutput_Click();
    void recReset_Click();
    void moveTeach_Change(int Index);
    void btnRevX_Click();
    void btnRevY_Click();
    void cmdReplay_Click(int Index);
    void resetReplay_Click();
    void eStop_Click();

    // The teach data grid.
    void btnPos_Click();
    void btnInsert_Click();
    void btnDone_Click();
    void btnCancel_Click();

    // Files.
    void btnSave_Click();
    void btnLoad_Click();
    void btnSavProg_Click();

    // The poll, one tick.
    void myTimer_Timer();

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DialogInstance<frmTeachByJoyStick>;
    frmTeachByJoyStick();
    void Form_Load();

    // frmTeachByJoyStickLayout.cpp
    void buildWindow();
    void buildMenus();
    QGroupBox* buildParameterFrame();
    QGroupBox* buildTeachFrame();
    QGroupBox* buildPlaybackFrame();
    QWidget* buildGridArea();

    // The Disable option's click: during a tick it ends the tick's wait.
    void optionClicked(int Index);
    QWidget* tickWayOut() const;
    void enableJoystick();
    void disableJoystick();
    void showDisabledStates();
    void setPlaybackButtons(bool enabled);
    void setTeachButtons(bool enabled);
    void selectOption(int Index);
    void showRecorded(int count);
    // Fetches the points the controller holds, unless a dialog is open.
    void fetchPoints();
    // Offers to save unsaved steps; false when the user wanted them saved
    // and they were not.
    bool offerSave();
    bool save();
    void txtTeach_KeyPress(int Index, int key);
    void closeGrid();
    void setGridCommands(bool open);
    std::array<QString, 3> rowTexts() const;
    JoystickRowScales rowScales() const;

    void showSpeeds(double speed, double accel, double decel) override;
    void showEntry(int number) override;

    std::array<QLabel*, 3> LabelPara_{};
    std::array<QScrollBar*, 3> moveTeach_{};
    std::array<QLineEdit*, 3> txtTeach_{};
    std::array<QLabel*, 3> unitLabel_{};
    std::array<QRadioButton*, 2> Option1_{};
    std::array<QPushButton*, 4> btnData_{};
    QPushButton* btnOutput_ = nullptr;
    QPushButton* recReset_ = nullptr;
    QLabel* recPT_ = nullptr;
    QGroupBox* FramePara_ = nullptr;
    QGroupBox* FrameTeach_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QPushButton*, 3> cmdReplay_{};
    QPushButton* resetReplay_ = nullptr;
    QPushButton* eStop_ = nullptr;
    QLineEdit* txtCycle_ = nullptr;
    QLabel* replayPT_ = nullptr;
    QWidget* gridArea_ = nullptr;
    TeachGridView* gridModify_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCANCEL_ = nullptr;
    QPlainTextEdit* txtProgJS1_ = nullptr;
    QPlainTextEdit* txtProgJS2_ = nullptr;
    QPlainTextEdit* progCode_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* btnPos_ = nullptr;
    std::array<QAction*, 7> gridCommands_{};
    QAction* btnRevX_ = nullptr;
    QAction* btnRevY_ = nullptr;
    ControllerPoll* poll_ = nullptr;

    MainPortLink link_;
    TeachGrid grid_;
    bool joyProgLoaded_ = false;
    std::array<double, 4> currentPoint_{};
    std::array<double, 4> running_{};
    double vectorScale_ = 0;
    bool stopFlag_ = false;
    bool replaying_ = false;
    bool unloaded_ = false;
    bool leaveTick_ = false;  // Disable was chosen while a tick waited
    QPointer<QWidget> stepDialog_;
};
