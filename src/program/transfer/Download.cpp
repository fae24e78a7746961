// DOWNLOAD: the generated source into the controller's program memory.
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"
#include "program/files/SourceGeneration.h"
#include "program/transfer/CodePieces.h"
#include "program/transfer/DuplicateNames.h"
#include "program/transfer/ProgramTransfer.h"
#include "program/transfer/ThreadStatus.h"
#include "program/transfer/TransferText.h"

#include <QCoreApplication>

using Clock = std::chrono::steady_clock;
using linepoll::WriteBytes;

namespace {

constexpr int ProgressMaximum = 250;
const QByteArray EndMark("\x04\x1a\r\n");

// Holds a flag for as long as it lives.
class Running {
public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
};

}  // namespace

void ProgramTransfer::btnDownload_Click()
{
    if (offline() || commandRunning_)
        return;
    Running running(commandRunning_);
    LineBusyGuard busy;
    if (!download())
        files_.ProgDownloaded = false;
}

bool ProgramTransfer::download()
{
    window_.selectFirstRow();
    const QStringList rows = window_.listRows();
    if ((rows.isEmpty() || rows.first().isEmpty()) && window_.textViewEmpty()) {
        MsgBox(TransferText::NoProgram, MsgButtons::Ok, MsgIcon::Information, TransferText::DownloadTitle);
        finishDownload();
        return false;
    }
    if (!check_Double_Sub_Lab(state_)) {
        finishDownload();
        return false;
    }

    const ProgramSnapshot sent = TakeSnapshot(state_, rows);
    window_.viewCode();
    const QString code = GenerateSource(state_);

    const bool threadRuns = FirstRunningThread() >= 0;
    const QString question = threadRuns ? TransferText::RunningQuestion : TransferText::OverwriteQuestion;
    if (MsgBox(question, MsgButtons::YesNo, MsgIcon::None, TransferText::Title) != MsgResult::Yes) {
        window_.hideProgressText();
        return false;
    }

    window_.showProgressText(TransferText::CheckingMemory);
    SerialLine* port = MainPort();
    WriteBytes(port, "ST\r\nHX\r\n");
    WriteBytes(port, "EO 0\r\n");
    const UploadResult inMemory = UploadProgram();
    if (!inMemory.ok) {
        window_.hideProgressText();
        MsgBox(TransferText::uploadFailed(inMemory.error), MsgButtons::Ok, MsgIcon::Exclamation,
               TransferText::Title);
        return false;
    }
    if (code == inMemory.program + QLatin1String("\r\n")
        && MsgBox(TransferText::SameProgramQuestion, MsgButtons::YesNo, MsgIcon::None, TransferText::Title,
                  MsgResult::No)
            != MsgResult::Yes) {
        // The controller holds this program already.
        window_.hideProgressText();
        return recordDownload(sent);
    }

    window_.hideProgressText();
    window_.setInputEnabled(false);
    QCoreApplication::processEvents();
    const bool sentAll = transfer(code);
    if (sentAll)
        window_.setExecuteEnabled(true);
    pumpFor(Timing().DownloadEndPause);
    window_.setInputEnabled(true);
    finishDownload();
    return sentAll && recordDownload(sent);
}

// "DL", the pieces of the code at least pieceGap apart with the progress bar,
// and the end mark, which goes out even after a failed write so that the
// controller leaves its download mode. False (after the report) when a write
// failed.
bool ProgramTransfer::transfer(const QString& code)
{
    SerialLine* port = MainPort();
    bool written = WriteBytes(port, "DL\r\n");
    window_.showProgressBar(ProgressMaximum);
    QString rest = code;
    Clock::time_point last = Clock::now();
    for (int piece = 0; written && !rest.isEmpty(); ++piece) {
        const QString text = TakeDownloadPiece(rest);
        pumpUntil(last + timing_.pieceGap);
        window_.setProgressBar(DownloadProgressValue(piece));
        written = WriteBytes(port, ToLatin1(text));
        last = Clock::now();
    }
    const QString failure = written ? QString() : PendingLinkError();
    written = WriteBytes(port, EndMark) && written;
    FlushComm();
    if (!written)
        MsgBox(TransferText::writeFailed(failure.isEmpty() ? PendingLinkError() : failure), MsgButtons::Ok,
               MsgIcon::Exclamation, TransferText::Title);
    return written;
}

// The controller holds the program that was sent: it is noted as downloaded,
// unless it was changed meanwhile.
bool ProgramTransfer::recordDownload(const ProgramSnapshot& sent)
{
    downloaded_ = TakeSnapshot(state_, window_.listRows());
    files_.ProgDownloaded = sent.sameProgram(downloaded_);
    return files_.ProgDownloaded;
}

// The program view again, and the progress bar at 0 and hidden.
void ProgramTransfer::finishDownload()
{
    window_.showProgramView();
    window_.hideProgressBar();
}
