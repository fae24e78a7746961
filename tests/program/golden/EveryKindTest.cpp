// A program holding a statement of every kind the tool registers, with
// multi-row statements of many rows, in all three sections: its rebuilt
// records, its saved files and the program opened from them are compared
// byte for byte with the files beside this test, written by an earlier build.
#include "app/Application.h"
#include "program/files/FilesFixture.h"
#include "setup/AxisSetup.h"


namespace {

QString goldenPath(const QString& name)
{
    return QStringLiteral(KVXL_GOLDEN_DIR "/") + name;
}

QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

// One line per record: Layer, InstType, NumLines, the rows' text and the
// code, tab-separated, with backslashes and line breaks written as escapes.
QByteArray recordsText(const std::vector<ProgStatement>& records)
{
    QByteArray out;
    for (const ProgStatement& r : records)
        out += QByteArray::number(r.Layer) + '\t' + QByteArray::number(r.InstType) + '\t'
            + QByteArray::number(r.NumLines) + '\t' + escaped(r.StmtText) + '\t' + escaped(r.CmdText) + '\n';
    return out;
}

QByteArray rowsText(const QStringList& rows)
{
    return (rows.join(u'\n') + u'\n').toUtf8();
}

class EveryKindTest : public FilesTest {
protected:
    EveryKindTest()
    {
        App().MaxAxisIndex = 3;
        for (int axis = 0; axis < 4; ++axis) {
            AxisSetup().SetupScale[axis] = 1000;
            AxisSetup().CntlrScale[axis] = 1000;
            AxisSetup().AxisUnitCode[axis] = 0;
        }
        state->ParamVectorScale = 1000;
        RegisterStatementKinds(kinds);
    }

    static QStringList goldenRows()
    {
        QString text = QString::fromUtf8(bytesOf(goldenPath(QStringLiteral("EveryKind.rows"))));
        text.chop(1);
        return text.split(u'\n');
    }

    void rebuild()
    {
        list.setRows(goldenRows());
        model.seleEdit();
    }
};

}  // namespace

TEST_F(EveryKindTest, TheRebuildGivesTheWrittenRecords)
{
    rebuild();
    EXPECT_EQ(recordsText(records()), bytesOf(goldenPath(QStringLiteral("EveryKind.records"))));
    EXPECT_EQ(rowsText(list.rows()), bytesOf(goldenPath(QStringLiteral("EveryKind.rows"))));
}

TEST_F(EveryKindTest, TheSaveWritesTheWrittenFiles)
{
    rebuild();
    window.appName = QStringLiteral("Every kind");
    window.description = QStringLiteral("One statement of each kind");
    chooser.saveNames << path(QStringLiteral("EveryKind"));
    ASSERT_TRUE(commands.btnSaveAs_Click());
    for (const QString& name : {QStringLiteral("EveryKind.SRC"), QStringLiteral("EveryKind.PRG")})
        EXPECT_EQ(bytesOf(path(name)), bytesOf(goldenPath(name))) << name.toStdString();
}

TEST_F(EveryKindTest, TheWrittenFileOpensToTheWrittenRecordsAndRowsAndSavesToTheSameBytes)
{
    writeBytes(path(QStringLiteral("EveryKind.SRC")), bytesOf(goldenPath(QStringLiteral("EveryKind.SRC"))));
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("EveryKind.SRC"))));
    EXPECT_EQ(recordsText(records()), bytesOf(goldenPath(QStringLiteral("EveryKind.records"))));
    EXPECT_EQ(rowsText(list.rows()), bytesOf(goldenPath(QStringLiteral("EveryKind.opened.rows"))));

    ASSERT_TRUE(commands.btnSave_Click());
    for (const QString& name : {QStringLiteral("EveryKind.SRC"), QStringLiteral("EveryKind.PRG")})
        EXPECT_EQ(bytesOf(path(name)), bytesOf(goldenPath(name))) << name.toStdString();
}
