#pragma once
// The scope window: records up to four channels on the controller with the
// recording program and plots them. SETUP picks the channels, COLLECT the
// trigger (which starts the recording), PLOT waits for the trigger and the
// end of the recording, uploads and draws, REDRAW draws again and SAVE writes
// the last recording drawn as a scope data file. While PLOT runs, only
// closing its recording message ends it.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"

#include <QPointer>

#include <array>

class QLabel;
class QPushButton;
class ScopePanel;

class frmDAQ1 : public FrameChild, public DialogInstance<frmDAQ1> {
    Q_OBJECT
public:
    static QWidget* Show();

    // 0 COLLECT, 1 REDRAW, 2 SAVE, 3 PLOT.
    void DAQcontrol_Click(int Index);
    void Scope_Click();

    ScopePanel* Panel() const { return panel_; }
    bool Running() const { return running_; }

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmDAQ1>;
    frmDAQ1();
    void Form_Load();
    void plot();
    void setRunning(bool running);

    ScopePanel* panel_ = nullptr;
    std::array<QPushButton*, 4> DAQcontrol_{};
    QPushButton* Scope_ = nullptr;
    QLabel* wt4InpNum_ = nullptr;
    bool running_ = false;
    bool unloaded_ = false;
};
