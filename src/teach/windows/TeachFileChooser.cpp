/*
 * Records what a teach file is wanted for, asks for its name with a filter that fits, and keeps a
 * chosen name as the dialog path.
 */
#include "teach/windows/TeachFileChooser.h"

#include "core/shell/FileChooser.h"
#include "program/files/ProgramFilesState.h"
#include "teach/TeachState.h"

namespace {

const QString DataFilter = QStringLiteral("Application Files(*.DAT)|*.dat *.DAT");

FileRequest requestFor(TeachFileUse use)
{
    switch (use) {
    case TeachFileUse::ReadData:
        return {FileRequest::Mode::Open, DataFilter + QStringLiteral("|All files(*.*)|*.*")};
    case TeachFileUse::WriteModule:
        return {FileRequest::Mode::Save, QStringLiteral("Application Files(*.MOD)|*.mod *.MOD"), QStringLiteral(".mod")};
    case TeachFileUse::WriteData:
        break;
    }
    return {FileRequest::Mode::Save, DataFilter, QStringLiteral(".dat")};
}

}  // namespace

QString ChooseTeachFile(QWidget* owner, TeachFileUse use)
{
    // Set before the dialog opens, so the mode changes even when the user cancels; DialogPath
    // keeps its old value then.
    Teach().TeachFileMode = uint8_t(use);
    const QString name = ChooseFile(owner, requestFor(use));
    if (!name.isEmpty())
        ProgFiles().DialogPath = name;
    return name;
}
