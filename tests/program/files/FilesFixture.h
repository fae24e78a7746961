#pragma once
// A fresh program, its window and file dialog doubles, and a temporary folder
// for each test, with the message boxes answered by script.
#include "support/QtPrinting.h"
#include "core/state/AppState.h"
#include "program/files/ProgramFiles.h"
#include "program/files/ProgramFilesState.h"
#include "program/files/ProgramWindowPort.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"
#include "support/ScriptedMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Behaves as the program window does: the program view puts the program text
// into progEdit and shows the list; any change of a header box or of progEdit
// marks the program unsaved.
class FakeWindow : public ProgramWindowPort {
public:
    FakeWindow(ProgramModel& model, ProgramState& state) : state_(state)
    {
        QObject::connect(&model, &ProgramModel::programViewShown, [this, &model] {
            listShown = true;
            edit(model.progEditText());
        });
    }

    void setCaption(const QString& text) override { caption = text; }
    QString appNameText() const override { return appName; }
    QString descriptionText() const override { return description; }
    void setHeaderTexts(const QString& name, const QString& desc) override
    {
        appName = name;
        description = desc;
        state_.ProgSaved = 0;
    }
    QString progEditText() const override { return progEdit; }
    bool programListShown() const override { return listShown; }
    void showSource(const QString& source) override
    {
        listShown = false;
        edit(source);
    }
    void clearTexts() override
    {
        edit(QString());
        ++traceClears;
    }
    void resetStatementBox() override { ++statementBoxResets; }
    void resetCopiedImportCounters() override { ++copyCounterResets; }
    void closeWindow() override { ++closes; }

    QString caption;
    QString appName;
    QString description;
    QString progEdit;
    bool listShown = true;
    int traceClears = 0;
    int statementBoxResets = 0;
    int copyCounterResets = 0;
    int closes = 0;

private:
    void edit(const QString& text)
    {
        progEdit = text;
        state_.ProgSaved = 0;
    }
    ProgramState& state_;
};

// Gives the queued names, one per dialog shown; "" (cancel) when none is left.
class FakeChooser : public ProgramFileChooser {
public:
    QString saveFileName() override
    {
        ++saveDialogs;
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
    QString openFileName() override
    {
        ++openDialogs;
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    }

    QStringList saveNames;
    QStringList openNames;
    int saveDialogs = 0;
    int openDialogs = 0;
};

class FilesTest : public ::testing::Test {
protected:
    FilesTest()
        : state(std::make_unique<ProgramState>()), model(*state, list, kinds), window(model, *state),
          commands(model, window, chooser, files, app)
    {
        window.caption = app.ProgCaption = QStringLiteral("Program - Untitled");
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The program of `records`, with the list rows made from them, as saved.
    void program(const std::vector<ProgStatement>& records, const QString& name = QString(),
                 const QString& description = QString())
    {
        for (std::size_t i = 0; i < records.size(); ++i)
            state->ProgStatements[i] = records[i];
        state->StatementCount = qint16(records.size());
        model.LoadToList();
        model.viewProg();
        window.appName = name;
        window.description = description;
        state->ProgSaved = -1;
    }

    std::vector<ProgStatement> records() const
    {
        return {state->ProgStatements.begin(), state->ProgStatements.begin() + state->StatementCount};
    }

    // Saves the program as `name`, starts a new one and opens the saved files.
    void saveAndOpen(const QString& name)
    {
        chooser.saveNames << path(name);
        ASSERT_TRUE(commands.btnSaveAs_Click());
        commands.btnNew_Click();
        ASSERT_TRUE(commands.Openfile(path(name + QStringLiteral(".SRC"))));
    }

    enum class RowTexts { Compared, Ignored };
    // The records now against those built before the save: kind, section,
    // row count and code, and the rows' text unless the list rewrites them.
    void expectRecords(const std::vector<ProgStatement>& built, RowTexts texts = RowTexts::Compared) const
    {
        const std::vector<ProgStatement> opened = records();
        ASSERT_EQ(opened.size(), built.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            EXPECT_EQ(opened[i].InstType, built[i].InstType) << i;
            EXPECT_EQ(opened[i].Layer, built[i].Layer) << i;
            EXPECT_EQ(opened[i].NumLines, built[i].NumLines) << i;
            EXPECT_EQ(opened[i].CmdText, built[i].CmdText) << i;
            if (texts == RowTexts::Compared) {
                EXPECT_EQ(opened[i].StmtText, built[i].StmtText) << i;
            }
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ScriptedMessages messages;
    ProgramModel model;
    FakeWindow window;
    FakeChooser chooser;
    ProgramFilesState files;
    AppState app;
    ProgramFiles commands;
};

inline bool operator==(const ProgStatement& a, const ProgStatement& b)
{
    return a.Layer == b.Layer && a.InstType == b.InstType && a.NumLines == b.NumLines && a.StmtText == b.StmtText
        && a.CmdText == b.CmdText;
}

inline void PrintTo(const ProgStatement& s, std::ostream* os)
{
    *os << "{" << s.Layer << ", " << s.InstType << ", " << s.NumLines << ", \"" << s.StmtText.toStdString()
        << "\", \"" << s.CmdText.toStdString() << "\"}";
}
