#include "setup/dialogs/SetupFileChooser.h"

#include "core/platform/FileDialogFolders.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString kKind = QStringLiteral("*.cfg");
const QString kSetupFilter = QStringLiteral("Application Files(*.CFG) (*.cfg *.CFG *.Cfg)");

class QtSetupFileChooser : public SetupFileChooser {
public:
    QString saveFileName(QWidget* parent) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({kSetupFilter});
        return chosen(dialog);
    }

    QString openFileName(QWidget* parent) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({kSetupFilter, QStringLiteral("All files(*.*) (*)")});
        return chosen(dialog);
    }

private:
    static QString chosen(QFileDialog& dialog)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        if (const QString folder = LastFolderFor(kKind); !folder.isEmpty())
            dialog.setDirectory(folder);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString name = dialog.selectedFiles().value(0);
        RememberFolderFor(kKind, name);
        return name;
    }
};

SetupFileChooser*& chooserInUse()
{
    static SetupFileChooser* chooser = nullptr;
    return chooser;
}

} // namespace

SetupFileChooser& SetupFiles()
{
    static QtSetupFileChooser qtChooser;
    SetupFileChooser* chooser = chooserInUse();
    return chooser ? *chooser : qtChooser;
}

void SetSetupFileChooser(SetupFileChooser* chooser)
{
    chooserInUse() = chooser;
}

QString WithSetupExtension(const QString& name)
{
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QStringLiteral(".cfg");
}
