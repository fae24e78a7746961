#pragma once
// The file dialogs of the text file editor and of the program window's
// imports. Filters are given as "name|pattern|name|pattern". The tool uses Qt's
// own QFileDialog; tests put a double in its place.
#include <QString>

class QWidget;

class CodeFileChooser {
public:
    virtual ~CodeFileChooser() = default;

    // An existing file, "" when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    // A name to write, asking before an existing file is replaced and taking
    // only existing folders; "" when cancelled. No extension is added: the
    // writer gives a name without one ".PRG".
    virtual QString saveFileName(QWidget* parent, const QString& filter) = 0;
};

class QtCodeFileChooser : public CodeFileChooser {
public:
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;

    // "Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf" as the dialog's filters:
    // "Application Files(*.PRG) (*.prg)", "(*.DXF) (*.dxf)".
    static QStringList qtFilters(const QString& filter);
};

// The chooser in use.
CodeFileChooser& EditorFileChooser();
// Puts `chooser` in place (not owned); nullptr gives the Qt dialogs back.
void SetEditorFileChooser(CodeFileChooser* chooser);
