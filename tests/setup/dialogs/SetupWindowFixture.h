#pragma once
// The online set-up windows on the simulator, with short pauses and bounds
// and a file chooser that answers by script.
#include "support/window/WindowFixture.h"

#include "core/shell/FileChooser.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class frmSetup1;

class ScriptedSetupFiles : public FileChooser {
public:
    QString chooseFile(QWidget*, const FileRequest&) override { return name; }
    QString name;
};

class SetupWindowTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Online with `axes` axes at scale 1000 in inch, every axis a servo.
    void connect(int axes);
    // One servo axis X in cm with every setting given, as the download's
    // worked example has it.
    void connectServoX();
    // The configure page as the toolbar's Setup button opens it; the bytes
    // sent until it is open, none unless given, are forgotten.
    frmSetup1* openConfigure(const std::string& sentBefore = "");

    static QLineEdit* box(const QString& name);
    static QPushButton* button(const QString& name);
    static QLabel* label(const QString& name);
    static void click(const QString& name);
    // Clicks the control of that name in the window of that form name.
    static void clickIn(const QString& formName, const QString& name);

    ScriptedSetupFiles files;
};
