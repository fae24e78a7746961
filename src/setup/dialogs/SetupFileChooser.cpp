/*
 * Asks for a set-up file name through ChooseFile, with the same filter for saving and opening;
 * opening adds a second entry for any file.
 */
#include "setup/dialogs/SetupFileChooser.h"

#include "core/shell/FileChooser.h"

namespace {

const QString SetupFilter = QStringLiteral("Application Files(*.CFG)|*.cfg *.CFG *.Cfg");

}  // namespace

QString ChooseSetupFileToSave(QWidget* parent)
{
    return ChooseFile(parent, {FileRequest::Mode::Save, SetupFilter, QStringLiteral(".cfg")});
}

QString ChooseSetupFileToOpen(QWidget* parent)
{
    return ChooseFile(parent, {FileRequest::Mode::Open, SetupFilter + QStringLiteral("|All files(*.*)|*.*")});
}
