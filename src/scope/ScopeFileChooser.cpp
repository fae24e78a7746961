/*
 * Asks for the name of a scope file to save, through a Qt dialog or a chooser put in its place.
 * ScopeFiles() picks the one in use at each call, so a replacement must stay alive until
 * SetScopeFileChooser takes it out again.
 */
#include "scope/ScopeFileChooser.h"

#include "core/platform/FileDialogFolders.h"

#include <QFileDialog>

namespace {

const QString Kind = QStringLiteral("*.daq");

class QtScopeFileChooser : public ScopeFileChooser {
public:
    QString saveFileName(QWidget* parent) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({QStringLiteral("Application Files(*.DAQ) (*.daq *.DAQ)")});
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        if (const QString folder = LastFolderFor(Kind); !folder.isEmpty())
            dialog.setDirectory(folder);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString name = dialog.selectedFiles().value(0);
        // Reached only after acceptance, so a cancelled dialog leaves the remembered folder as it
        // was.
        RememberFolderFor(Kind, name);
        return name;
    }
};

// Returned by reference, so that the setter and ScopeFiles() share the one pointer.
ScopeFileChooser*& chooserInUse()
{
    static ScopeFileChooser* chooser = nullptr;
    return chooser;
}

} // namespace

ScopeFileChooser& ScopeFiles()
{
    static QtScopeFileChooser qtChooser;
    ScopeFileChooser* chooser = chooserInUse();
    return chooser ? *chooser : qtChooser;
}

void SetScopeFileChooser(ScopeFileChooser* chooser)
{
    chooserInUse() = chooser;
}
