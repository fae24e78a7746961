// BURN: the program in the controller's memory into its EEPROM.
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "program/transfer/ProgramTransfer.h"
#include "program/transfer/TransferText.h"

#include <QCoreApplication>

using Clock = std::chrono::steady_clock;

namespace {

const QString ProgressStep = QStringLiteral("|||");
constexpr int ProgressWidth = 75;

}  // namespace

void ProgramTransfer::btnBurn_Click()
{
    // commandRunning_ turns away a second click that arrives while a burn or download is running
    // the event loop.
    if (offline() || commandRunning_)
        return;
    // This must come before the test of ProgDownloaded, so that a program edited since its
    // download is sent again and the old one is not burned.
    programChanged();
    if (!files_.ProgDownloaded) {
        btnDownload_Click();
        if (!files_.ProgDownloaded)
            return;
    }
    if (MsgBox(TransferText::BurnQuestion, MsgButtons::YesNo, MsgIcon::None, TransferText::Title)
        != MsgResult::Yes)
        return;
    // Set only now, because btnDownload_Click above refuses to run while the flag is up.
    commandRunning_ = true;
    const bool burned = burn();
    commandRunning_ = false;
    if (burned)
        MsgBox(TransferText::Burned, MsgButtons::Ok, MsgIcon::Information, TransferText::Title);
    else
        MsgBox(TransferText::burnUnconfirmed(double(timing_.burnBound.count()) / 1000), MsgButtons::Ok,
               MsgIcon::Exclamation, TransferText::Title);
}

// "BP", then a moving bar of "|||" in the progress box while the reads look
// for the controller's ":"; true when it came within burnBound.
bool ProgramTransfer::burn()
{
    LineBusyGuard busy;
    QString bar;
    window_.showProgressText(bar);
    QCoreApplication::processEvents();
    SerialLine* port = MainPort();
    // Drops input that is already waiting, so that an old ":" cannot pass for the answer to "BP".
    FlushComm();
    linepoll::WriteBytes(port, "BP\r\n");
    const Clock::time_point giveUp = Clock::now() + timing_.burnBound;
    bool confirmed = false;
    while (!confirmed && Clock::now() < giveUp) {
        bar += ProgressStep;
        window_.showProgressText(bar);
        QCoreApplication::processEvents();
        // The bar grows by three characters a pass: 25 passes give 75, which stays, and the 26th
        // gives 78, which starts it afresh.
        if (bar.size() > ProgressWidth) {
            bar.clear();
            window_.showProgressText(bar);
        }
        pumpFor(timing_.burnPoll);
        // Each chunk is searched by itself; one character is enough, so nothing has to be joined
        // across reads.
        confirmed = linepoll::ReadChunk(port).contains(':');
    }
    window_.hideProgressText();
    return confirmed;
}
