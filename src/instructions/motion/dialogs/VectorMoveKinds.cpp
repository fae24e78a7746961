#include "instructions/motion/dialogs/VectorMoveKinds.h"

#include "core/shell/EditorHost.h"
#include "core/shell/WindowRegistry.h"
#include "instructions/common/InstructionDialog.h"
#include "instructions/motion/VectorMoveUpdaters.h"
#include "instructions/motion/dialogs/VectorMoveLoaders.h"
#include "instructions/motion/dialogs/frmProgMotCir.h"
#include "instructions/motion/dialogs/frmProgMotLI.h"
#include "instructions/motion/dialogs/frmProgMotTN.h"
#include "program/model/KindRegistry.h"

namespace {

// The palette opens a dialog on the program of the program window.
template <class Dialog>
WindowOpener fromPalette()
{
    return []() -> QWidget* {
        EditorHost* editor = Editor();
        if (!editor)
            return nullptr;
        Dialog* dialog = Dialog::Get(editor->EditorModel());
        ShowInstructionDialog(dialog);
        return dialog;
    };
}

template <void (*load)(ProgramModel&, const QString&)>
Loader loader()
{
    return [](ProgramModel& model, const QString& Temp, qint16) { load(model, Temp); };
}

}  // namespace

void RegisterVectorMoves(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgMotLI, &UpdateProgMotLI);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCir, &UpdateProgMotCir);
    kinds.registerUpdater(UpdaterId::UpdateProgMotTN, &UpdateProgMotTN);
    kinds.registerLoader(LoaderId::LoadProgMotLI, loader<&LoadProgMotLI>());
    kinds.registerLoader(LoaderId::LoadProgMotCir, loader<&LoadProgMotCir>());
    kinds.registerLoader(LoaderId::LoadProgMotTN, loader<&LoadProgMotTN>());
    RegisterWindow(QStringLiteral("frmProgMotLI"), fromPalette<frmProgMotLI>());
    RegisterWindow(QStringLiteral("frmProgMotCir"), fromPalette<frmProgMotCir>());
    RegisterWindow(QStringLiteral("frmProgMotTN"), fromPalette<frmProgMotTN>());
}
