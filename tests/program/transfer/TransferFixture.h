/*
 * Runs a ProgramTransfer without the real program window, wired to a FakeWindow, a program state,
 * file flags and a simulator port that are made anew for each test. A test fills the records with
 * program() or downloadRebuilt(), calls a command on transfer, then compares what FakeWindow
 * recorded with what the simulator received. Timing() and Tools() outlive a test, so the
 * constructor sets them and the destructor puts the defaults back.
 */
#pragma once
// The transfer commands on a fresh program state against the simulator, with a
// window double that records what the commands show, and the message boxes
// answered by script.
#include "support/QtPrinting.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "program/files/ProgramFilesState.h"
#include "program/files/SourceGeneration.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"
#include "program/transfer/ProgramTransfer.h"
#include "support/ScriptedMessages.h"
#include "tools/state/ToolsState.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Records every call, with how many bytes the controller had received by then
// where that tells the order against the command stream.
class FakeWindow : public TransferWindow {
public:
    explicit FakeWindow(vxlsim::Simulator& sim) : sim_(sim) {}

    bool windowOpen() const override { return open; }
    QStringList listRows() const override { return rows; }
    void selectFirstRow() override { ++firstRowSelections; }
    bool textViewEmpty() const override { return textView.isEmpty(); }
    void viewCode() override { log << "viewCode"; }
    void pressViewCode() override { log << "pressViewCode"; }
    void showProgramView() override { log << "programView"; }
    void showProgressText(const QString& text) override
    {
        // Texts stay in the list after hideProgressText(), so a test can read them once the
        // command has ended.
        progressTexts << text;
        progressTextShown = true;
    }
    void hideProgressText() override { progressTextShown = false; }
    void showProgressBar(int maximum) override
    {
        barMaximum = maximum;
        barShown = true;
    }
    void setProgressBar(int value) override { barValues << value; }
    void hideProgressBar() override { barShown = false; }
    void setInputEnabled(bool enabled) override
    {
        // The size is an offset into the received stream: with only "DL\r\n" received, the change
        // is recorded at 4.
        inputChanges.push_back({enabled, sim_.received().size()});
    }
    void holdInputForWait(bool hold) override { inputHeld = hold; }
    bool executeEnabled() const override { return execute; }
    void setExecuteEnabled(bool enabled) override
    {
        execute = enabled;
        executeStates << enabled;
    }
    void showTraceList(const QStringList& list) override
    {
        traceLists << list;
    }
    void selectTraceRow(int row) override
    {
        selectedRows << row;
        // Runs inside the command's own call, so a test can act in the middle of a trace; an empty
        // function is skipped.
        if (onSelect)
            onSelect(row);
    }
    // The thread must be 0 to 3, the bounds of statusCaptions.
    void setThreadStatus(int thread, const QString& caption) override { statusCaptions[thread] = caption; }

    struct InputChange {
        bool enabled;
        std::size_t receivedBytes;
    };

    bool open = true;
    QStringList rows;
    QString textView;
    int firstRowSelections = 0;
    QStringList log;
    QStringList progressTexts;
    bool progressTextShown = false;
    int barMaximum = 0;
    bool barShown = false;
    QList<int> barValues;
    std::vector<InputChange> inputChanges;
    bool inputHeld = false;
    bool execute = true;
    QList<bool> executeStates;
    QList<QStringList> traceLists;
    QList<int> selectedRows;
    std::function<void(int)> onSelect;
    QString statusCaptions[4];

private:
    vxlsim::Simulator& sim_;
};

class TransferTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so transfer, declared last, finds the
    // others ready.
    TransferTest() : transfer(window, *state, files, app, downloaded, timing())
    {
        Tools() = ToolsState{};
        Timing().DownloadEndPause = std::chrono::milliseconds(50);
    }
    ~TransferTest() override
    {
        Tools() = ToolsState{};
        Timing() = TimingState{};
    }

    // Static because it is called while the fixture is still being built.
    static TransferTiming timing()
    {
        TransferTiming quick;
        quick.pieceGap = std::chrono::milliseconds(2);
        quick.tracePoll = std::chrono::milliseconds(20);
        return quick;
    }

    // A program of these statements, listed as their title rows.
    void program(const std::vector<ProgStatement>& records)
    {
        // Writes from index 0 and leaves later records as they were; StatementCount marks where
        // the program ends.
        for (std::size_t i = 0; i < records.size(); ++i)
            state->ProgStatements[i] = records[i];
        state->StatementCount = qint16(records.size());
        window.rows.clear();
        for (const ProgStatement& record : records)
            window.rows << record.StmtText;
        // With no records the joined text is empty, and textViewEmpty() then answers true.
        window.textView = window.rows.join(QLatin1String("\r\n"));
    }

    std::string source() const { return GenerateSource(*state).toStdString(); }

    // The rows rebuilt with the kinds `prepare` registers, then downloaded
    // online over an old program, its question answered Yes. Returns how
    // many statements the rebuild made.
    int downloadRebuilt(const QStringList& rows, const std::function<void(KindRegistry&)>& prepare)
    {
        app.Offline = 0;
        ProgramList list;
        KindRegistry kinds;
        // The kinds are registered before the model is built and before seleEdit() rebuilds
        // records from the rows.
        prepare(kinds);
        ProgramModel model(*state, list, kinds);
        list.setRows(rows);
        model.seleEdit();
        // Taken from the list after the rebuild, so the window shows the rows as the model left
        // them.
        window.rows = list.rows();
        window.textView = window.rows.join(QLatin1String("\r\n"));
        sim().setProgram("#OLD\r\nEN\r\n");
        // The answer is queued first because the question comes up inside the click.
        messages.answer(MsgResult::Yes);
        transfer.btnDownload_Click();
        return state->StatementCount;
    }

    // The source made from the records is what the controller now holds.
    void expectDownloaded(const std::string& code)
    {
        // Both sides are held against the same literal text, so a fault in generation shows apart
        // from one in the transfer.
        EXPECT_EQ(source(), code);
        EXPECT_EQ(sim().program(), code);
        EXPECT_TRUE(files.ProgDownloaded);
    }

    // The command stream of the thread check up to and including thread `last`.
    static std::string threadCheck(int last)
    {
        std::string bytes;
        // threadCheck(1) gives the pair for thread 0, then the pair for thread 1: four lines in
        // all.
        for (int n = 0; n <= last; ++n)
            bytes += "LINE=_XQ" + std::to_string(n) + "\r\nLINE=\r\n";
        return bytes;
    }

    vxlsim::Simulator& sim() { return port.sim(); }

    // Must stay above window, whose initialiser takes the simulator from this port.
    SimulatorPort port{EchoOffController()};
    ScriptedMessages messages;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    ProgramFilesState files;
    AppState app;
    ProgramSnapshot downloaded;
    FakeWindow window{port.sim()};
    ProgramTransfer transfer;
};

namespace Statement {

// The title is the listed row; the code carries a leading % that the generated source lacks, so
// "%SP 1000\r\n" downloads as "SP 1000\r\n".
inline ProgStatement code(const char* title, const char* code, qint16 layer = 0)
{
    return {layer, 501, 1, QString::fromLatin1(title), QString::fromLatin1(code)};
}

inline ProgStatement label(const char* name)
{
    // label("AUTO") gives the row "#Label #AUTO." and the code "%#AUTO\r\n"; arg() replaces only
    // %1, since %# is no place marker.
    return {0, 303, 1, QStringLiteral("#Label #%1.").arg(QLatin1String(name)), QStringLiteral("%#%1\r\n").arg(QLatin1String(name))};
}

inline ProgStatement subroutine(const char* name)
{
    // Differs from a label in its layer, 1 in place of 0, its number and its title, which puts the
    // name in brackets.
    return {1, 307, 1, QStringLiteral("#Subroutine [%1].").arg(QLatin1String(name)), QStringLiteral("%#%1\r\n").arg(QLatin1String(name))};
}

}  // namespace Statement

