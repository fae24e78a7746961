#include "TextEditorFixture.h"

#include "core/CoreRegistration.h"
#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/link/EndProgram.h"
#include "core/state/AppState.h"
#include "program/editor/ProgRegistration.h"
#include "program/editor/frmProg.h"
#include "program/files/ProgramFilesState.h"
#include "program/model/ProgramState.h"
#include "program/texteditor/EditorPrinting.h"
#include "program/texteditor/EditorRegistration.h"
#include "program/texteditor/frmEditor.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "tools/ToolWindows.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

QString ScriptedChooser::openFileName(QWidget*, const QString& filter)
{
    openFilters << filter;
    return opens.isEmpty() ? QString() : opens.takeFirst();
}

QString ScriptedChooser::saveFileName(QWidget*, const QString& filter)
{
    saveFilters << filter;
    return saves.isEmpty() ? QString() : saves.takeFirst();
}

void TextEditorTest::SetUp()
{
    App().Offline = -1;
    App().AxisCount = 4;
    App().MaxAxisIndex = 3;
    AxisSetup().OffSetupFresh = -1;
    SetEndProgramHandler([] {});
    RegisterCore();
    RegisterProgramEditor();
    RegisterDisplayAndTerminal();
    RegisterTextEditor();
    SetEditorFileChooser(&chooser);
    frame = MDIForm1::Get();
    frame->ShowFrame();
}

void TextEditorTest::TearDown()
{
    delete MDIForm1::Loaded();
    QApplication::processEvents();
    SetEditorFileChooser(nullptr);
    SetEditorPrintDialog({});
    SetEndProgramHandler({});
    port_.reset();
}

void TextEditorTest::goOnline()
{
    port_ = std::make_unique<SimulatorPort>(EchoOffController());
    App().Offline = 0;
}

void TextEditorTest::settleLine()
{
    std::string before = sim().received();
    for (int wait = 0; wait < 50; ++wait) {
        QTest::qWait(60);
        const std::string now = sim().received();
        if (now == before)
            return;
        before = now;
    }
    ADD_FAILURE() << "the line never went quiet";
}

frmEditor* TextEditorTest::openFromTerminal()
{
    App().ActiveFormName = "frmTerminal";
    auto* terminal = qobject_cast<frmTerminal*>(OpenWindow("frmTerminal"));
    EXPECT_TRUE(terminal);
    if (!terminal)
        return nullptr;
    EXPECT_TRUE(QTest::qWaitFor([terminal] { return terminal->TermTimer->isActive(); }));
    FindWidget<QPushButton>("btnEditor")->click();
    return frmEditor::Loaded();
}

frmEditor* TextEditorTest::openFromToolbar()
{
    frame->MyToolBarButtons(9)->click();
    return frmEditor::Loaded();
}

frmProg* TextEditorTest::openProgram()
{
    frame->MyToolBarButtons(5)->click();
    return frmProg::Loaded();
}

QString TextEditorTest::file(const QString& name, const QByteArray& bytes)
{
    const QString written = path(name);
    QFile out(written);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return written;
}

QByteArray TextEditorTest::bytesOf(const QString& path) const
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

void TextEditorTest::trigger(const QString& actionName)
{
    frmEditor* editor = frmEditor::Loaded();
    ASSERT_TRUE(editor);
    for (QAction* action : editor->findChildren<QAction*>())
        if (action->objectName() == actionName) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no menu entry " << actionName.toStdString();
}

void TextEditorTest::click(const QString& buttonName)
{
    frmEditor* editor = frmEditor::Loaded();
    ASSERT_TRUE(editor);
    auto* button = editor->findChild<QPushButton*>(buttonName);
    ASSERT_TRUE(button) << buttonName.toStdString();
    button->click();
}

QByteArray ModuleFileBytes(const QString& path, const QByteArray& code)
{
    return "\"@Teach Mode Program Code\"\r\n\"" + path.toLatin1() + "\"\r\n\"" + code + "\"\r\n";
}
