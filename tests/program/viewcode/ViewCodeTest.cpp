// View Code on any row of a program shows its code and leaves the program as
// it was, with no edit mode left on: the next palette statement is added, not
// put in place of the row.
#include "support/window/DialogTest.h"

#include "core/MDIForm1.h"
#include "program/model/ProgramState.h"
#include "support/AxisMoveSample.h"
#include "support/ConfigurationSample.h"
#include "support/FlowConditionSample.h"
#include "support/FlowSample.h"
#include "support/MotionStatementSample.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The windows View Code leaves open: those whose loaders show the row without
// pressing DONE, and the command catalogue shown at the code's first command.
const QStringList KeptOpen = {"frmProgFlowMG", "frmProgMotCAM", "frmEditor", "frmProg2Let"};

// The windows on screen beside the frame and the program window.
QList<QWidget*> otherWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != MDIForm1::Loaded())
            shown << window;
    if (MDIForm1* frame = MDIForm1::Loaded())
        for (QMdiSubWindow* sub : frame->MdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget() && sub->widget()->objectName() != "frmProg")
                shown << sub->widget();
    return shown;
}

void closeWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

// The program that holds a statement of every kind the tool registers, as
// its rows are written down for the byte-for-byte test of the rebuild.
QStringList everyKindRows()
{
    QFile file(QStringLiteral(KVXL_SOURCE_DIR "/tests/program/golden/EveryKind.rows"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    text.chop(1);
    return text.split(u'\n');
}

class ViewCodeTest : public DialogTest {};

}  // namespace

TEST_F(ViewCodeTest, ViewCodeOfEveryRowChangesNothingAndLeavesNoEditMode)
{
    const struct {
        const char* sample;
        QStringList rows;
    } programs[] = {
        {"flow", FlowSampleRows()},
        {"wait, equation, print and input", FlowConditionSampleRows()},
        {"axis moves", AxisMoveSampleRows()},
        {"motion statements and CAM", MotionStatementSampleRows()},
        {"configuration", ConfigurationSampleRows()},
        {"comments", {Row::MainHeader, "#/ note.", "#Wait 0 ms.", "   ~/~WT 5", Row::MainEnd}},
        {"every kind", everyKindRows()},
    };
    openProgram(4);
    for (const auto& program : programs) {
        SCOPED_TRACE(program.sample);
        setRows(program.rows);
        for (int row = 0; row < program.rows.size(); ++row) {
            const QString& text = program.rows[row];
            if (!text.startsWith(u'#') || text == Row::MainEnd)
                continue;
            SCOPED_TRACE(text.toStdString());
            viewCode(row);
            settle();
            EXPECT_EQ(rows(), program.rows);
            // A comment shows in the program window's comment box, ended by its button.
            if (QWidget* comment = control(window, "BtnCom"); comment && comment->isVisible())
                click(window, "BtnCom");
            settle();
            EXPECT_EQ(rows(), program.rows);
            for (QWidget* shown : otherWindows()) {
                EXPECT_TRUE(KeptOpen.contains(shown->objectName())) << shown->objectName().toStdString();
                closeWindow(shown);
            }
            settle();
            EXPECT_EQ(Prog().ModifyMode, 0);
            EXPECT_EQ(Prog().InsertMode, 0);
            EXPECT_EQ(Prog().InsertPointSet, 0);
        }
        choosePalette(4, " Wait");
        QWidget* wait = FindWidget("frmProgFlowWT");
        ASSERT_NE(wait, nullptr);
        click(wait, "btnDone");
        settle();
        for (const QString& text : program.rows)
            EXPECT_TRUE(text.isEmpty() || rows().contains(text)) << text.toStdString();
        EXPECT_EQ(rows().size(), program.rows.size() + 1);
    }
}
