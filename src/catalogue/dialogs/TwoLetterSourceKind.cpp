#include "catalogue/dialogs/TwoLetterSourceKind.h"

#include "catalogue/SourceRows.h"
#include "catalogue/UpdateProg2Let.h"
#include "catalogue/dialogs/frmProg2Let.h"
#include "core/shell/EditorHost.h"
#include "core/shell/WindowRegistry.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"

namespace {

// The palette opens the dialog for a new statement; View Code opens it as the
// catalogue of the statement it shows, in the view-code layout, or uses the
// dialog that stands open. A dialog standing as a catalogue is reloaded for
// the palette.
QWidget* OpenTwoLetterSource()
{
    EditorHost* editor = Editor();
    if (!editor)
        return nullptr;
    ProgramModel& model = editor->EditorModel();
    const ProgramState& s = model.state();
    const bool asCatalogue = s.ViewCodeMode == -1 || s.ViewLineCodeMode == -1;
    frmProg2Let* open = frmProg2Let::Loaded();
    frmProg2Let* dialog = nullptr;
    if (asCatalogue) {
        dialog = open ? open : frmProg2Let::Get(model);
        if (!open)
            dialog->setOpenedAsCatalogue(true);
    } else {
        dialog = open && open->openedAsCatalogue() ? frmProg2Let::Fresh(model) : frmProg2Let::Get(model);
    }
    ShowInstructionDialog(dialog);
    return dialog;
}

}  // namespace

void LoadProg2Let(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProg2Let>(model, [&](frmProg2Let& dialog) {
        const TwoLetterSource::RowLine opened = TwoLetterSource::ReadDetailRow(Temp);
        dialog.setOpenedLine(opened.line, opened.configuration);
    });
}

void RegisterTwoLetterSource(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProg2Let, &UpdateProg2Let);
    kinds.registerLoader(LoaderId::LoadProg2Let,
                         [](ProgramModel& model, const QString& Temp, qint16) { LoadProg2Let(model, Temp); });
    RegisterWindow(TwoLetterSource::FormName, &OpenTwoLetterSource);
    RegisterWindowAction(TwoLetterSource::FormName, QStringLiteral("Cmdlis_Click"), [] {
        if (frmProg2Let* dialog = frmProg2Let::Loaded())
            dialog->Cmdlis_Click();
    });
}
