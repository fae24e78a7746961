#pragma once
// Saving the program window's program and opening the saved files again, as
// Save and Open do, without the file dialogs.
#include "program/files/ProgramFiles.h"
#include "program/files/ProgramWindowPort.h"
#include "program/model/ProgramModel.h"

#include <QTemporaryDir>

namespace RoundTrip {

// The program window's side of the file commands.
class FileWindow : public ProgramWindowPort {
public:
    void setCaption(const QString&) override {}
    QString appNameText() const override { return QStringLiteral("App"); }
    QString descriptionText() const override { return QStringLiteral("Desc"); }
    void setHeaderTexts(const QString&, const QString&) override {}
    QString progEditText() const override { return QString(); }
    bool programListShown() const override { return true; }
    void showSource(const QString&) override {}
    void clearTexts() override {}
    void resetStatementBox() override {}
    void resetCopiedImportCounters() override {}
    void closeWindow() override {}
};

class NoChooser : public ProgramFileChooser {
public:
    QString saveFileName() override { return QString(); }
    QString openFileName() override { return QString(); }
};

}  // namespace RoundTrip

// Saves the program into a fresh folder, empties the list, opens the saved
// files and rebuilds; false when saving or opening failed.
inline bool SaveAndOpenAgain(ProgramModel& model)
{
    QTemporaryDir folder;
    RoundTrip::FileWindow fileWindow;
    RoundTrip::NoChooser chooser;
    ProgramFiles files(model, fileWindow, chooser);
    QString name = folder.filePath(QStringLiteral("prog"));
    if (!files.btnOK_Click1(name))
        return false;
    model.list().clear();
    if (!files.Openfile(folder.filePath(QStringLiteral("prog.SRC"))))
        return false;
    model.seleEdit();
    return true;
}
