#pragma once
// A clean run for each test of the text file editor: the main frame, the
// program window, the terminal and the editor registered, message boxes and
// file dialogs answered by script, a folder for the files of the test; the
// simulator as the main port once a test goes online.
#include "core/shell/FileChooser.h"
#include "support/window/WindowFixture.h"

#include "support/QtPrinting.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class frmEditor;
class frmProg;
class frmTerminal;

// Answers the file dialogs with queued names ("" cancels; an empty queue cancels).
class ScriptedChooser : public FileChooser {
public:
    QString chooseFile(QWidget*, const FileRequest& request) override;

    QStringList opens;         // the answers to the open dialogs
    QStringList saves;         // the answers to the save dialogs
    QStringList openFilters;   // the filters of the open dialogs shown
    QStringList saveFilters;
};

class TextEditorTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;


    // The editor opened by the terminal's EDITOR button; online only.
    frmEditor* openFromTerminal();
    // The editor opened by toolbar button 9 (offline, or in insert or modify mode).
    frmEditor* openFromToolbar();

    // A file of the test's folder with these bytes; its path.
    QString file(const QString& name, const QByteArray& bytes);
    QByteArray bytesOf(const QString& path) const;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Runs the editor's menu entry of that objectName.
    void trigger(const QString& actionName);
    // Clicks the editor's button of that objectName.
    void click(const QString& buttonName);

    ScriptedChooser chooser;

private:
    QTemporaryDir dir_;
};

// The module file the teach windows write.
QByteArray ModuleFileBytes(const QString& path, const QByteArray& code);
