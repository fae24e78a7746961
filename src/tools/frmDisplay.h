#pragma once
// The status display: the position of every axis, the switch and status bits
// of the chosen axis and the eight digital inputs and outputs, polled every
// 100 ms while the display is the active window. Clicking an output's label
// switches it; in "Change I/O Name" mode clicking a label renames it, and the
// names live in the I/O names file between runs.
//
// One exchange at a time: a poll tick, an output switch and the output
// refresh of an activation never run inside one another. A tick that finds
// the display or the line busy returns at once; an output click that comes
// while something else runs is kept and written as soon as that ends.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"

#include <array>

class ClickLabel;
class ControllerPoll;
class Lamp;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;

class frmDisplay : public FrameChild, public DialogInstance<frmDisplay> {
    Q_OBJECT
public:
    // Shows the display in the main frame, loading it on first use.
    static QWidget* Show();

    // The load; an activation repeats it without centring the window.
    void Form_Load(bool loading);
    // The poll: positions, inputs and the status of the axis chosen in the list.
    void displayTimer_Timer();
    // Shows the status bits of axis 0 to 3.
    void updateStatus(int axisID);
    // Reads the I/O names file while IONamesPending is -1.
    void getIOnames();

    void OUT_Click(int index);
    void INx_Click(int index);
    void Option1_Click();
    void optName_Click();

    // The poll's timer, which other windows stop through Tools().displayTimer.
    QTimer* displayTimer = nullptr;

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class OutputMode { Switch, Refresh };

    friend class DialogInstance<frmDisplay>;
    frmDisplay();
    void buildWindow();
    QWidget* buildPositionFrame();
    QWidget* buildStatusFrame();
    QWidget* buildIOFrame();
    QWidget* buildLegend();

    void showPositions();
    void showInputs();
    // Switch: writes the pattern the output lamps show. Refresh: shows and
    // writes back what the controller reports, with any clicks made meanwhile.
    void writeOutputs(OutputMode mode);
    void showOutputs(int outputs);
    int outputLampPattern() const;
    // Starts what waited for the display or the line to be free: the output
    // refresh, clicked outputs, a close; otherwise lets the poll go on.
    void runPending();
    // A poll tick or an output exchange runs.
    bool busy() const;
    void startRename(int index);
    void renamed(const QString& heldName);
    void Form_Unload();

    std::array<QLabel*, 4> axisLbl_{};
    std::array<QLineEdit*, 4> posTbx_{};
    std::array<QLabel*, 4> LblUnit_{};
    QListWidget* axisList_ = nullptr;
    std::array<Lamp*, 8> statusShape_{};
    std::array<Lamp*, 8> INShape1_{};
    std::array<ClickLabel*, 8> INx_{};
    std::array<Lamp*, 8> OUTShape1_{};
    std::array<ClickLabel*, 8> OUT_{};
    QRadioButton* Option1_ = nullptr;
    QRadioButton* optName_ = nullptr;
    ControllerPoll* poll_ = nullptr;
    QTimer* retryTimer_ = nullptr;

    // Every poll step is skipped while it is true: an output click came, or
    // the unload has begun.
    bool pollStopped_ = false;
    bool outputExchange_ = false;
    bool renaming_ = false;
    // Outputs clicked and not yet written, as a mask of the lamps toggled.
    int pendingToggles_ = 0;
    bool refreshPending_ = false;
    bool closeRequested_ = false;
    bool unloaded_ = false;
};
