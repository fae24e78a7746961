#pragma once
// Manual tuning: the gains of one servo axis set by hand with bars or typed,
// judged by a step response that the recording program records while the
// move program steps the axis back and forth. START turns into its stop while
// a run goes on; a stop or the recording's bound halts both programs without
// an upload.
#include "core/shell/DialogInstance.h"
#include "tune/TuneWindow.h"

#include <array>

class GainBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class ScopePanel;

class frmTuneManual : public TuneWindow, public DialogInstance<frmTuneManual> {
    Q_OBJECT
public:
    static QWidget* Show();

    ScopePanel* Panel() const { return panel_; }

    void axisOpt_Click(int Index);
    void pidPara_Change(int Index);
    void btnStart_Click();
    void dlTuneProg(int sc);
    // 1 REDRAW, 2 SAVE, 3 upload and plot.
    void DAQcontrol_Click(int Index);
    void btnBurn_Click();
    void btnZeroPos_Click();
    void Scope_Click();
    void btnOK_Click();
    void btnHelp_Click();

protected:
    void axisChosen(int axis) override { axisOpt_Click(axis); }
    void closeEvent(QCloseEvent* event) override;

private:
    friend class TuneWindow;
    friend class DialogInstance<frmTuneManual>;
    frmTuneManual();
    void buildWindow();
    void Form_Load() override;
    void runStep(int steps);
    // The thread of the recording program: 3 with four axes, else the axis count.
    static int recordThread();
    // "KP" axis "=" gain for the rows 0 to rows - 1, each in its row's format.
    QString gainCommands(int rows) const;
    bool axisChosenOrSay();

    std::array<QScrollBar*, 5> pidPara_{};
    std::array<GainBox*, 5> txtPID_{};
    QLineEdit* txtStatus_ = nullptr;
    QLineEdit* stepSize_ = nullptr;
    QPushButton* btnStart_ = nullptr;
    std::array<QPushButton*, 3> DAQcontrol_{};
    ScopePanel* panel_ = nullptr;
    bool stopRequested_ = false;
};
