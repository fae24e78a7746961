#pragma once
// The file dialogs of the set-up files (*.CFG), shared by the online and the
// offline configure page. They match ".cfg" in either case; a name to write
// that has no extension gets ".cfg". The tool uses Qt's QFileDialog; tests
// put a double in its place.
#include <QString>

class QWidget;

class SetupFileChooser {
public:
    virtual ~SetupFileChooser() = default;
    // A name to write, asking before an existing file is replaced and taking
    // only existing folders; "" when cancelled.
    virtual QString saveFileName(QWidget* parent) = 0;
    // An existing file; "" when cancelled.
    virtual QString openFileName(QWidget* parent) = 0;
};

// The chooser in use.
SetupFileChooser& SetupFiles();
// Puts `chooser` in place (not owned); nullptr gives the Qt dialogs back.
void SetSetupFileChooser(SetupFileChooser* chooser);

// The name with ".cfg" added when it has no extension.
QString WithSetupExtension(const QString& name);
