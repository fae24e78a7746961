#include "program/editor/ProgramFileDialog.h"

#include "core/shell/FileChooser.h"

namespace {

const QString ProgramFilter = QStringLiteral("Application Files(*.SRC)|*.src");

}  // namespace

ProgramFileDialog::ProgramFileDialog(QWidget* parent)
    : parent_(parent)
{
}

QString ProgramFileDialog::saveFileName()
{
    // No default extension: a name typed without one comes back bare and
    // gets ".SRC" and ".PRG" as the pair's names, which are then confirmed
    // one by one if they exist.
    return ChooseFile(parent_, {FileRequest::Mode::Save, ProgramFilter});
}

QString ProgramFileDialog::openFileName()
{
    return ChooseFile(parent_, {FileRequest::Mode::Open, ProgramFilter + QStringLiteral("|All files(*.*)|*.*")});
}
