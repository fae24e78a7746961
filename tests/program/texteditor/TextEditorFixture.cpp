/*
 * Drives the text editor's windows for the tests and answers their file dialogs. Set-up installs a
 * scripted chooser, which a test fills with paths before the action that asks for one. The openers
 * return the loaded editor, while the menu and button helpers look it up anew on each call, so an
 * editor must be open by then.
 */
#include "TextEditorFixture.h"

#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "program/editor/frmProg.h"
#include "program/texteditor/EditorPrinting.h"
#include "program/texteditor/frmEditor.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "tools/frmTerminal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QString ScriptedChooser::chooseFile(QWidget*, const FileRequest& request)
{
    // The filter is recorded even when the dialog is then cancelled, and answers are used up in
    // the order they were queued.
    const bool save = request.mode == FileRequest::Mode::Save;
    (save ? saveFilters : openFilters) << request.filter;
    QStringList& answers = save ? saves : opens;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

void TextEditorTest::SetUp()
{
    WindowTest::SetUp();
    App().AxisCount = 4;
    App().MaxAxisIndex = 3;
    AxisSetup().OffSetupFresh = -1;
    SetFileChooser(&chooser);
}

void TextEditorTest::TearDown()
{
    WindowTest::TearDown();
    // The chooser is a member of the test object, so the pointer to it is withdrawn before that
    // object is destroyed.
    SetFileChooser(nullptr);
    SetEditorPrintDialog({});
}

frmEditor* TextEditorTest::openFromTerminal()
{
    App().ActiveFormName = "frmTerminal";
    auto* terminal = qobject_cast<frmTerminal*>(OpenWindow("frmTerminal"));
    EXPECT_TRUE(terminal);
    if (!terminal)
        return nullptr;
    // The button is clicked only once the terminal's timer runs.
    EXPECT_TRUE(QTest::qWaitFor([terminal] { return terminal->TermTimer->isActive(); }));
    FindWidget<QPushButton>("btnEditor")->click();
    return frmEditor::Loaded();
}

frmEditor* TextEditorTest::openFromToolbar()
{
    frame->MyToolBarButtons(9)->click();
    return frmEditor::Loaded();
}

QString TextEditorTest::file(const QString& name, const QByteArray& bytes)
{
    const QString written = path(name);
    // The file is closed when this local goes out of scope, so its bytes are on disk before the
    // caller uses the path.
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
    // Three quoted fields: the mark, the path and the code, which may itself run over several
    // lines.
    return "\"@Teach Mode Program Code\"\r\n\"" + path.toLatin1() + "\"\r\n\"" + code + "\"\r\n";
}
