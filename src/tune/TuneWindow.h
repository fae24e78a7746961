#pragma once
// The frame that automatic and manual tuning share: the axis options of the
// servo axes in use, the gain queries, SAVE PID GAIN with its progress bar,
// one run at a time (while a run goes on only its stop is usable, the close
// box does nothing and the toolbar's Save is refused), and the return to the
// tuning chooser when the window closes.
#include "core/shell/FrameChild.h"

#include <QMdiSubWindow>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TuneWindow : public FrameChild {
    Q_OBJECT
public:
    // Loads the window of the class on first use and shows it in the frame.
    template <class Window>
    static QWidget* ShowWindow()
    {
        Window* window = Window::Loaded();
        if (!window) {
            window = Window::Get();
            window->showInFrame();
            window->Form_Load();
            // What the load filled in may widen the window.
            if (QWidget* frame = window->frameWindow())
                frame->adjustSize();
        }
        window->showInFrame();
        return window;
    }

    bool Running() const { return running_; }
    // The chosen axis, 0 to 3; none until one is chosen.
    std::optional<int> ChosenAxis() const { return axis_; }

protected:
    TuneWindow(const QString& formName, const QString& caption);

    virtual void Form_Load() = 0;
    static QPushButton* button(const QString& caption, const QString& name, QWidget* parent);
    static void pause(int ms);
    // A pause of a run that its stop cuts short: the event loop runs
    // meanwhile. False when the run was stopped (or the window went).
    bool pauseUnlessStopped(std::chrono::milliseconds time, const std::function<bool()>& stopped);
    static void pause(std::chrono::milliseconds time);

    // The frame " Axis " with the options "X" to "W", each calling axisChosen.
    QGroupBox* buildAxisFrame(QWidget* parent);
    // The hidden progress bar of SAVE PID GAIN.
    QLineEdit* buildProgress(QWidget* parent);
    // Only the axes in use that are servos (motor type 1 or -1) can be chosen.
    void enableServoAxes();
    virtual void axisChosen(int axis) = 0;

    // The gain of the chosen axis as the controller tells it; nothing for an
    // empty reply. With `stopped` the question lets the event loop run and
    // ends, as empty, once it holds.
    static std::optional<double> readGain(const QString& mnemonic, int axis,
                                          const std::function<bool()>& stopped = {});

    // The burn of SAVE PID GAIN after its gain commands: "BN", then up to 11
    // polls for the prompt, each adding `bars` to the progress bar and first
    // waiting `pollPause` ms; the messages of success and of silence.
    void burn(const QString& bars, int firstPause, int pollPause);

    // While running, every control but `stop` is disabled.
    void setRunning(bool running, QWidget* stop);
    // Writes the text to the main port as it stands.
    static void write(const QString& text);

    // The unload: the return to the chooser unless a hand-over is under way.
    void closeEvent(QCloseEvent* event) override;
    void Form_Activate() override;
    // BACK: closes and shows the chooser.
    void backToChooser();

    std::array<QRadioButton*, 4> axisOpt_{};
    QGroupBox* axisFrame_ = nullptr;
    QLineEdit* txtProgress_ = nullptr;
    std::optional<int> axis_;
    bool unloaded_ = false;

private:
    bool running_ = false;
};

// The letter of axis 0 to 3.
QString TuneAxisLetter(int axis);
