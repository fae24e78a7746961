#include "program/files/QtProgramFileChooser.h"

#include "core/platform/FileDialogFolders.h"

#include <QFileDialog>

namespace {

// The filters show their names only; the patterns match either case.
const QString ProgramFilter = QStringLiteral("Application Files(*.SRC) (*.src)");
const QString AllFilter = QStringLiteral("All files(*.*) (*)");
const QString ProgramFiles = QStringLiteral("*.src");

QString chosenName(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (const QString folder = LastFolderFor(ProgramFiles); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    RememberFolderFor(ProgramFiles, chosen);
    return chosen;
}

}  // namespace

QtProgramFileChooser::QtProgramFileChooser(QWidget* parent)
    : parent_(parent)
{
}

QString QtProgramFileChooser::saveFileName()
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // No default extension: a name typed without one comes back bare and
    // gets ".SRC" and ".PRG" as the pair's names, which are then confirmed
    // one by one if they exist.
    dialog.setNameFilter(ProgramFilter);
    return chosenName(dialog);
}

QString QtProgramFileChooser::openFileName()
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ProgramFilter, AllFilter});
    return chosenName(dialog);
}
