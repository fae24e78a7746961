/*
 * Runs the open and save dialogs of the editor and turns "name|pattern" filters into Qt's form.
 * Callers ask EditorFileChooser for the chooser in use: the one put in place through
 * SetEditorFileChooser, or else one shared Qt chooser. The Qt chooser's two calls differ only in
 * accept and file mode; chosenName does the rest, starting in the folder remembered for the
 * filter's first pattern and remembering the new one on acceptance.
 */
#include "program/texteditor/CodeFileChooser.h"

#include "core/platform/FileDialogFolders.h"

#include <QFileDialog>

namespace {

CodeFileChooser*& chooserInUse()
{
    static CodeFileChooser* chooser = nullptr;
    return chooser;
}

// The kind of file a filter asks for: its first pattern.
QString kindOf(const QString& filter)
{
    // Field 1 is the text between the first two bars: "Application
    // Files(*.PRG)|*.prg|(*.DXF)|*.dxf" gives "*.prg". A filter without a bar gives "".
    return filter.section(u'|', 1, 1);
}

QString chosenName(QFileDialog& dialog, const QString& filter)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtCodeFileChooser::qtFilters(filter));
    if (const QString folder = LastFolderFor(kindOf(filter)); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    RememberFolderFor(kindOf(filter), chosen);
    return chosen;
}

}  // namespace

QStringList QtCodeFileChooser::qtFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // A name without a pattern after it is dropped: "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // As a wildcard "*.*" asks for a dot in the name; "*" also shows files without an
        // extension.
        const QString pattern = parts.at(i + 1) == QLatin1String("*.*") ? QStringLiteral("*") : parts.at(i + 1);
        filters << parts.at(i) + QStringLiteral(" (") + pattern + u')';
    }
    return filters;
}

QString QtCodeFileChooser::openFileName(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenName(dialog, filter);
}

QString QtCodeFileChooser::saveFileName(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenName(dialog, filter);
}

CodeFileChooser& EditorFileChooser()
{
    static QtCodeFileChooser qtChooser;
    CodeFileChooser* chooser = chooserInUse();
    return chooser ? *chooser : qtChooser;
}

// The pointer is kept as it is, so the chooser must live until another one or nullptr replaces it.
void SetEditorFileChooser(CodeFileChooser* chooser)
{
    chooserInUse() = chooser;
}
