#pragma once
// A clean run for each test of the text file editor: the main frame, the
// program window, the terminal and the editor registered, message boxes and
// file dialogs answered by script, a folder for the files of the test; the
// simulator as the main port once a test goes online.
#include "core/link/fixture/SimulatorPort.h"
#include "program/texteditor/CodeFileChooser.h"
#include "support/ScriptedMessages.h"

#include "TextPrinting.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class frmEditor;
class frmProg;
class frmTerminal;
class MDIForm1;

// Answers the file dialogs with queued names ("" cancels; an empty queue cancels).
class ScriptedChooser : public CodeFileChooser {
public:
    QString openFileName(QWidget*, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& filter) override;

    QStringList opens;         // the answers to the open dialogs
    QStringList saves;         // the answers to the save dialogs
    QStringList openFilters;   // the filters of the open dialogs shown
    QStringList saveFilters;
};

class TextEditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A controller on the main port (echo off, as after connecting); the run is online.
    void goOnline();
    vxlsim::Simulator& sim() { return port_->sim(); }
    // Returns once every byte written so far has reached the simulator.
    void settleLine();

    // The editor opened by the terminal's EDITOR button; online only.
    frmEditor* openFromTerminal();
    // The editor opened by toolbar button 9 (offline, or in insert or modify mode).
    frmEditor* openFromToolbar();
    // The program window opened by toolbar button 5.
    frmProg* openProgram();

    // A file of the test's folder with these bytes; its path.
    QString file(const QString& name, const QByteArray& bytes);
    QByteArray bytesOf(const QString& path) const;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Runs the editor's menu entry of that objectName.
    void trigger(const QString& actionName);
    // Clicks the editor's button of that objectName.
    void click(const QString& buttonName);

    ScriptedMessages messages;
    ScriptedChooser chooser;
    MDIForm1* frame = nullptr;

private:
    QTemporaryDir dir_;
    std::unique_ptr<SimulatorPort> port_;
};

// The module file the teach windows write.
QByteArray ModuleFileBytes(const QString& path, const QByteArray& code);
