#pragma once
// The teach-by-mouse window: position limits that scale a drawing area,
// targets picked by clicks or typed, moves drawn (and, with a controller,
// made) with ">>", stepped back with "<<", recorded as steps with RECORD,
// wait and output steps through their dialogs, playback of the table, and
// the teach data and module files. While a move or a playback call runs the
// window takes only its stop button ("[]" or E-STOP); a close asked for then
// stops the call and closes once it has ended. The moves, the path and the
// playback are the teach model's (MouseTeach); the window shows them and
// wires its controls to it.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "teach/MouseTeach.h"
#include "teach/TeachLink.h"

#include <QString>

#include <array>

class ClickLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class ScopeCanvas;

class frmTeachByMouse : public CoreDialog, public DialogInstance<frmTeachByMouse>, private MouseTeachView {
    Q_OBJECT
public:
    static QWidget* Show();

    // Limits (Enter in a limit box of axis Index mod 4).
    void txtScale_KeyDown(int Index, int KeyCode);
    void applyScale_Click();
    void btnScreen_Click(int Index);
    void recReset_Click();
    void btnPosLmt_Click();
    void btnMotPara_Click();
    void btnPlayback_Click();

    // Teaching.
    void PicScope_MouseDown(double x, double y);
    void cmdTeach_Click(int Index);
    void btnOutput_Click();
    void btnData_Click(int Index);
    void moveTeach_Change(int Index);

    // Playback.
    void cmdReplay_Click(int Index);
    void resetReplay_Click();
    void eStop_Click();

    // Files.
    void btnSave_Click();
    void btnLoad_Click();
    // Shows the teach data editor over the disabled window.
    void btnPos_Click();
    void btnModule_Click();
    void btnOK_Click1(const QString& fname);

    // The arc dialog's OK puts its speed texts into the speed rows; the bars
    // take the values to the nearest whole number.
    void setSpeedRow(int Index, const QString& text);
    // The largest value the speed rows take.
    int speedMaximum() const;
    // The step count box shows TeachStepCount.
    void showStepCount();
    // A new pending arc: an arc "<<" needs an arc ">>" after it.
    void arcDefined();

    // The running position, in user units (read by tests and playback).
    const std::array<double, 4>& runningPosition() const { return teach_.running(); }

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;
    // A click on the window's bare area hides the three panels.
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DialogInstance<frmTeachByMouse>;
    frmTeachByMouse();
    void Form_Load();

    // frmTeachByMouseLayout.cpp
    void buildWindow();
    void buildMenus();
    QGroupBox* buildLimitsPanel(QWidget* parent);
    QGroupBox* buildParameterPanel(QWidget* parent);
    QGroupBox* buildPlaybackPanel(QWidget* parent);
    QWidget* buildScopeArea(QWidget* parent);
    QWidget* buildTeachColumn(QWidget* parent);

    // frmTeachByMouse.cpp: frame, limits and scope.
    void showPanel(QGroupBox* panel);
    void hidePanels();
    void applyLimits(int axis);
    bool applyXY(int axis);
    void applyZW(int axis);
    void setTeachingEnabled(bool enabled);
    void captionFor(const QString& path);
    void zwChanged(int axis, bool enter);
    void zwBarChanged(int axis);

    // frmTeachByMouseMoves.cpp: targets, speeds and the teaching buttons;
    // what the moves show.
    void AxisPos_Change(int Index);
    void txtTeach_KeyDown(int Index, int KeyCode);
    std::array<int, 3> speedValues() const override;
    void drawLine(const DrawnLine& line, TeachPen pen) override;
    void drawArc(const DrawnArc& arc, TeachPen pen) override;
    void erase() override;
    void askMotionParameters() override;

    // frmTeachByMouseReplay.cpp
    void replayTeach(int Index);
    void leavePlayback();
    void showSpeeds(double speed, double accel, double decel) override;
    void showEntry(int number) override;

    // frmTeachByMouseFiles.cpp
    void saveData(const QString& fname);
    void loadData(const QString& fname);
    void writeModule(const QString& fname);
    std::array<QString, 8> limitTexts() const;

    // A move or playback call in progress: every control but its stop
    // button is disabled until it ends, and a close asked for meanwhile
    // follows it.
    void beginCall(TeachCall call) override;
    void endCall() override;
    bool inCall() const { return !lockedControls_.empty(); }

    // Controls.
    ScopeCanvas* PicScope_ = nullptr;
    std::array<QLabel*, 11> Hscale_{};
    std::array<QLabel*, 11> Vscale_{};
    std::array<QLabel*, 6> unitLbl_{};
    QGroupBox* FrameStroke_ = nullptr;
    std::array<QLineEdit*, 8> txtScale_{};
    std::array<QLabel*, 6> scaleLbl_{};
    QGroupBox* FramePara_ = nullptr;
    std::array<QLineEdit*, 3> txtTeach_{};
    std::array<QScrollBar*, 3> moveTeach_{};
    std::array<QLabel*, 3> unitLabel_{};
    QGroupBox* Frame1_ = nullptr;
    std::array<QPushButton*, 3> cmdReplay_{};
    QPushButton* resetReplay_ = nullptr;
    QPushButton* eStop_ = nullptr;
    QLineEdit* txtCycle_ = nullptr;
    QLabel* replayPT_ = nullptr;
    std::array<QPushButton*, 4> btnData_{};
    std::array<QPushButton*, 3> btnScreen_{};
    QPushButton* applyScale_ = nullptr;
    std::array<QPushButton*, 6> cmdTeach_{};
    QPushButton* btnOutput_ = nullptr;
    std::array<QLineEdit*, 4> AxisPos_{};
    std::array<QLabel*, 4> axisLabel_{};
    QScrollBar* VScrlZ_ = nullptr;
    QScrollBar* VScrlW_ = nullptr;
    QLabel* recPT_ = nullptr;
    QPushButton* recReset_ = nullptr;
    ClickLabel* btnPosLmt_ = nullptr;
    ClickLabel* btnMotPara_ = nullptr;
    ClickLabel* btnPlayback_ = nullptr;
    QPlainTextEdit* progCode_ = nullptr;
    QMenu* windowMenu_ = nullptr;

    // Window state.
    std::array<double, 4> unitFactor_{1, 1, 1, 1};
    int limitsMissing_ = 0;

    // From DONE until playback is left: the bars only show values.
    bool playback_ = false;
    MainPortLink link_;
    MouseTeach teach_;
    bool stopFlag_ = false;
    bool closePending_ = false;
    std::vector<QWidget*> lockedControls_;
    bool unloaded_ = false;
};
