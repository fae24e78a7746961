#pragma once
// The scope window's tests: the tool online on the simulator, the scope
// opened from the toolbar, its set-up and trigger dialogs driven by their
// controls, and a save dialog that answers with a file of a temporary folder.
#include "core/shell/FileChooser.h"
#include "support/window/WindowFixture.h"

#include <QTemporaryDir>

class frmDAQ1;
class frmScope;

class ScriptedScopeFiles : public FileChooser {
public:
    QString chooseFile(QWidget*, const FileRequest&) override
    {
        ++asked;
        return name;
    }
    QString name;
    int asked = 0;
};

class ScopeTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The controller the set-up goes online with.
    virtual vxlsim::ControllerState controller() { return EchoOffController(); }

    frmDAQ1* openScope();
    // Opens SETUP of the scope window.
    frmScope* openSetup();
    // Adds a channel in the open set-up dialog: the data-type row and axis row.
    void addChannel(frmScope* setup, int dataType, int axis);
    void typeSamples(frmScope* setup, const QString& text);
    void clickIn(QWidget* window, const QString& name);
    // COLLECT, the trigger option and its settings, then START.
    void collect(int option, int input = 0, bool high = false, const QString& time = QString());

    ScriptedScopeFiles files;
    QTemporaryDir folder;
};
