#include "teach/windows/TeachFileChooser.h"

#include "core/platform/FileDialogFolders.h"
#include "program/files/ProgramFilesState.h"
#include "teach/TeachState.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString DataFilter = QStringLiteral("Application Files(*.DAT) (*.dat *.DAT)");
const QString ModuleFilter = QStringLiteral("Application Files(*.MOD) (*.mod *.MOD)");

QString kindPattern(TeachFileKind kind)
{
    return kind == TeachFileKind::Data ? QStringLiteral("*.dat") : QStringLiteral("*.mod");
}

class QtTeachFileChooser : public TeachFileChooser {
public:
    QString saveFileName(QWidget* parent, TeachFileKind kind) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({kind == TeachFileKind::Data ? DataFilter : ModuleFilter});
        const QString name = chosen(dialog, kindPattern(kind));
        return name.isEmpty() ? name : WithTeachExtension(name, kind);
    }

    QString openFileName(QWidget* parent) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({DataFilter, QStringLiteral("All files(*.*) (*)")});
        return chosen(dialog, kindPattern(TeachFileKind::Data));
    }

private:
    static QString chosen(QFileDialog& dialog, const QString& pattern)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        if (const QString folder = LastFolderFor(pattern); !folder.isEmpty())
            dialog.setDirectory(folder);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString name = dialog.selectedFiles().value(0);
        RememberFolderFor(pattern, name);
        return name;
    }
};

TeachFileChooser*& chooserInUse()
{
    static TeachFileChooser* chooser = nullptr;
    return chooser;
}

} // namespace

TeachFileChooser& TeachFiles()
{
    static QtTeachFileChooser qtChooser;
    TeachFileChooser* chooser = chooserInUse();
    return chooser ? *chooser : qtChooser;
}

void SetTeachFileChooser(TeachFileChooser* chooser)
{
    chooserInUse() = chooser;
}

QString WithTeachExtension(const QString& name, TeachFileKind kind)
{
    if (!QFileInfo(name).suffix().isEmpty())
        return name;
    return name + (kind == TeachFileKind::Data ? ".dat" : ".mod");
}

QString ChooseTeachFile(QWidget* owner, TeachFileUse use)
{
    Teach().TeachFileMode = uint8_t(use);
    const QString name = use == TeachFileUse::ReadData
                             ? TeachFiles().openFileName(owner)
                             : TeachFiles().saveFileName(
                                   owner, use == TeachFileUse::WriteData ? TeachFileKind::Data : TeachFileKind::Module);
    if (!name.isEmpty())
        ProgFiles().DialogPath = name;
    return name;
}
