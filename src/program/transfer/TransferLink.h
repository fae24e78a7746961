#pragma once
// Joins the program window to its transfer commands: the window side of
// TransferWindow over frmProg's controls, and the commands registered under
// their names (program/editor/ProgActions.h), so that the window's buttons,
// its Option menu and its load reach them. The link lives for the whole run
// and looks for the open program window at each call, so a command that is
// still running when the window closes goes on without it. It also watches
// each program window it meets for changes of the list rows and the header
// fields, which clear ProgDownloaded.
#include "core/shell/WaitInputBlock.h"
#include "program/transfer/ProgramTransfer.h"

#include <QObject>
#include <QPointer>

#include <optional>

class frmProg;

class TransferLink : public QObject, public TransferWindow {
    Q_OBJECT
public:
    explicit TransferLink(QObject* parent = nullptr);

    ProgramTransfer& transfer() { return transfer_; }

    bool windowOpen() const override;
    QStringList listRows() const override;
    void selectFirstRow() override;
    bool textViewEmpty() const override;
    void viewCode() override;
    void pressViewCode() override;
    void showProgramView() override;
    void showProgressText(const QString& text) override;
    void hideProgressText() override;
    void showProgressBar(int maximum) override;
    void setProgressBar(int value) override;
    void hideProgressBar() override;
    void setInputEnabled(bool enabled) override;
    void holdInputForWait(bool hold) override;
    bool executeEnabled() const override;
    void setExecuteEnabled(bool enabled) override;
    void showTraceList(const QStringList& rows) override;
    void selectTraceRow(int row) override;
    void setThreadStatus(int thread, const QString& caption) override;

    // The open program window, watched from now on; nullptr when none is open.
    frmProg* window() const;

private:
    void watch(frmProg* window) const;

    ProgramTransfer transfer_;
    mutable QPointer<frmProg> watched_;
    std::optional<WaitInputBlock> inputHold_;
};

// Registers the transfer commands of the program window. Run by the
// composition root, beside RegisterProgramEditor.
void RegisterProgramTransfer();
