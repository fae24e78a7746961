/*
 * Asks for a file name through a replaceable chooser, which is the Qt dialog unless another is
 * installed. ChooseFile passes the request on and adds the default extension afterwards, so that
 * rule holds for a replacement too, while filter parsing and folder memory belong to the Qt
 * dialog. A cancelled choice travels through as an empty string.
 */
#include "core/shell/FileChooser.h"

#include "core/platform/FileDialogFolders.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The kind of file a filter asks for, whose last folder the dialog opens in:
// its first pattern ("*.cfg" of "*.cfg *.CFG *.Cfg").
QString kindOf(const QString& filter)
{
    return filter.section(u'|', 1, 1).section(u' ', 0, 0);
}

// "Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf" as the dialog's filters:
// "Application Files(*.PRG) (*.prg)", "(*.DXF) (*.dxf)".
QStringList dialogFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Steps through name and pattern pairs; a last name without a pattern is left out, so three
    // parts give one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // As a wildcard, "*.*" would leave out names without a dot.
        const QString pattern = parts.at(i + 1) == QLatin1String("*.*") ? QStringLiteral("*") : parts.at(i + 1);
        filters << parts.at(i) + QStringLiteral(" (") + pattern + u')';
    }
    return filters;
}

class QtFileChooser : public FileChooser {
public:
    QString chooseFile(QWidget* parent, const FileRequest& request) override
    {
        QFileDialog dialog(parent);
        const bool save = request.mode == FileRequest::Mode::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(dialogFilters(request.filter));
        const QString kind = kindOf(request.filter);
        if (const QString folder = LastFolderFor(kind); !folder.isEmpty())
            dialog.setDirectory(folder);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString chosen = dialog.selectedFiles().value(0);
        // Reached after an accepted dialog only, so cancelling leaves the remembered folder as it
        // was.
        RememberFolderFor(kind, chosen);
        return chosen;
    }
};

FileChooser*& chooserInUse()
{
    static FileChooser* chooser = nullptr;
    return chooser;
}

}  // namespace

QString ChooseFile(QWidget* parent, const FileRequest& request)
{
    static QtFileChooser qtChooser;
    FileChooser* chooser = chooserInUse();
    const QString chosen = (chooser ? *chooser : qtChooser).chooseFile(parent, request);
    // The suffix is what follows the last dot: with ".cfg", "part" becomes "part.cfg" but
    // "part.v2" stays as it is.
    if (chosen.isEmpty() || request.defaultExtension.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    return chosen + request.defaultExtension;
}

void SetFileChooser(FileChooser* chooser)
{
    chooserInUse() = chooser;
}
