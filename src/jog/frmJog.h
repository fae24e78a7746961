#pragma once
// The jog window: moves one axis by steps (position jog) or at a constant
// speed (speed jog), or X and Y together along a line or an arc. Before a
// mode is entered it offers to halt a program running on the controller;
// the options show the mode in force, also after that offer is declined.
// The bars' and boxes' commands are written without reading their replies;
// the moves' commands are written once and their prompts read, so that a
// line that does not answer is reported.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"

#include <QString>

#include <array>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedLayout;

class frmJog : public FrameChild, public DialogInstance<frmJog> {
    Q_OBJECT
public:
    // Shows the window in the main frame, loading it on first use.
    static QWidget* Show();

    // The axis options' click: the running-program question, then axis
    // Index loaded into the jog type selected.
    void btnAxis_Click(int Index);
    void Option1_Click();
    void btnLinear_Click(int Index);

    void Load_Axis_param(int Index);
    void Load_sp_Para(int Index);
    void enable_jg_pos();
    void disable_jg_pos();
    void enable_jg_sp();
    void disable_jg_sp();
    void load_line_motion();
    void load_cir_move();

    // Position jog.
    void Para1_Change();
    void Para2_Change();
    void Para3_Change();
    void Para4_Change();
    void txtPara_KeyDown(int Index, int KeyCode);
    void btnGOfwd_Click();
    void btnGObwd_Click();
    void btnStp_Click();
    void btnHome_Click();
    void btnGoHome_Click();
    void btnBACK_Click();

    // Speed jog.
    void Para_sp_Change();
    void txtPara_sp_Change();
    void txtPara_sp_KeyDown(int KeyCode);
    void btnGOfwd_sp_Click();
    void btnGObwd_Click_sp_Click();
    void btnStp_Click_sp_Click();
    void btnhom_Click();

    // X-Y jog.
    void moveLinear_Change(int Index);
    void moveCircular_Change(int Index);
    void btnGO_Click();
    void btnSTOP_Click();
    void go_cir_move_Click();
    void stop_cir_move_Click();

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmJog>;
    frmJog();
    void Form_Load();

    // frmJogLayout.cpp
    void buildWindow();
    QGroupBox* buildAxisJogFrame(QWidget* parent);
    QGroupBox* buildXYChoiceFrame(QWidget* parent);
    QGroupBox* buildSpeedFrame(QWidget* parent);
    QGroupBox* buildPositionFrame(QWidget* parent);
    QGroupBox* buildLinearFrame(QWidget* parent);
    QGroupBox* buildCircularFrame(QWidget* parent);

    // The running-program question; false when the user keeps the program.
    bool mayEnterJogMode();
    // -1 when a program thread runs on the controller, else 0.
    int checkProgRunning();
    // Each loads the axis and gives true, or leaves the window as it was and
    // gives false for an axis whose scale is not above 0.
    bool SelectPositionAxis(int Axis);
    bool SelectSpeedAxis(int Axis);
    // The options show again the axis, jog type and X-Y move in force.
    void showModeInForce();
    void showXYFrame(QGroupBox* frame);
    void motionBarChanged(int kind);
    void StorePositionMotion();
    void stepJog(int direction);
    void speedJog(int direction);
    void enterPositionBoxes();
    void write(const QString& lines);
    // A move's commands: written once, then their prompts read (the tool's
    // input held back meanwhile); what came back, for the terminal.
    QByteArray writeAndRead(const QString& lines);

    // Controls.
    std::array<QRadioButton*, 4> btnAxis_{};
    std::array<QRadioButton*, 2> Option1_{};
    std::array<QRadioButton*, 2> btnLinear_{};
    QButtonGroup* linearGroup_ = nullptr;
    QStackedLayout* rightStack_ = nullptr;
    QGroupBox* FrameX_ = nullptr;
    std::array<QScrollBar*, 4> Para_{};      // Para1 to Para4
    std::array<QLineEdit*, 4> txtPara_{};
    std::array<QLabel*, 4> unitPara_{};
    QGroupBox* Frame_ = nullptr;             // the speed frame
    QLineEdit* txtPara_sp_ = nullptr;
    QLabel* unitLabel_sp_ = nullptr;
    QScrollBar* Para_sp_ = nullptr;
    QGroupBox* FrameLinear_ = nullptr;
    std::array<QScrollBar*, 5> moveLinear_{};
    std::array<QLineEdit*, 5> txtLinear_{};
    std::array<QLabel*, 5> unitLinear_{};
    QGroupBox* Frame4_ = nullptr;
    std::array<QScrollBar*, 6> moveCircular_{};
    std::array<QLineEdit*, 6> txtCircular_{};
    std::array<QLabel*, 6> unitCircular_{};

    // The mode in force, as the options show it: axis 0 to 3, jog type 0
    // position or 1 speed, X-Y move 0 linear, 1 circular or -1 none.
    int shownAxis_ = 0;
    int shownJogType_ = 0;
    int shownXY_ = -1;

    // Position jog: the loaded axis (none until one is loaded).
    std::optional<int> positionAxis_;
    float JogScrollFactor = 0;
    int JogLoading = 0;
    double JogStepCounts = 0;

    // Speed jog.
    std::optional<int> SpeedJogAxis;
    float SpeedJogScale = 0;
    float SpeedJogScrollFactor = 0;
    QString SpeedJogUnitText;
    // True while the box places the bar: the bar then leaves the box alone.
    bool speedBoxPlacing_ = false;

    float CircleScale = 0;
    bool unloaded_ = false;
};
