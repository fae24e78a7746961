#pragma once
// Automatic tuning: downloads the tuning program for one servo axis, runs
// it, shows the gains while it searches and takes the final gains into the
// set-up table. START turns into its stop while the search runs; a stop or
// the search's bound halts the program and gives the controller back the
// gains the window showed at START.
#include "core/shell/DialogInstance.h"
#include "tune/TuneWindow.h"

#include <QStringList>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

class frmTuneGen : public TuneWindow, public DialogInstance<frmTuneGen> {
    Q_OBJECT
public:
    static QWidget* Show();

    void axisOpt_Click(int Index);
    void btnStart_Click();
    void btnBurn_Click();
    void btnOK_Click();
    void btnHelp_Click();

protected:
    void axisChosen(int axis) override { axisOpt_Click(axis); }
    void closeEvent(QCloseEvent* event) override;

private:
    friend class TuneWindow;
    friend class DialogInstance<frmTuneGen>;
    frmTuneGen();
    void Form_Load() override;
    void runSearch(int axis);
    // Reads KP, KI and KD into the boxes; an empty reply leaves its box.
    // With `stopped` the questions let the event loop run and end at a stop.
    std::array<std::optional<double>, 3> readAndShowGains(int axis, const std::function<bool()>& stopped);

    std::array<QLineEdit*, 3> txtPID_{};
    QLineEdit* txtStatus_ = nullptr;
    QPushButton* btnStart_ = nullptr;
    bool stopRequested_ = false;
};
