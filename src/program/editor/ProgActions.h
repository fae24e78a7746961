#pragma once
// The procedures of the program window that other folders carry out, by the
// names under which they register with the window registry
// (RegisterWindowAction("frmProg", name, run), core/shell/WindowRegistry.h). The
// window's menus, buttons and list commands run them by these names; a name
// nobody has registered yet does nothing, so its menu entry or button stays
// inert until its folder exists. The toolbar's Save and Open run the same
// "btnSave_Click" and "btnOpen_Click".
#include <QLatin1String>

namespace ProgAction {

// Program files (program/files): File > New, Open, Save, Save As, and the
// "DO&NE" button (New, then close the window). Edit > Delete starts a new
// program through btnNew_Click as well.
inline constexpr QLatin1String New("btnNew_Click");
inline constexpr QLatin1String Open("btnOpen_Click");
inline constexpr QLatin1String Save("btnSave_Click");
inline constexpr QLatin1String SaveAs("btnSaveAs_Click");
inline constexpr QLatin1String Done("btnCancel_Click");

// Printing: File > Print Program and Print Code.
inline constexpr QLatin1String PrintProgram("btnPntProg_Click");
inline constexpr QLatin1String PrintCode("btnPntCode_Click");

// Transfer and execution: the four buttons; Option > "Program Status" (also
// run by the load while online, to caption the four thread items); the trace,
// run after Option > "Trace Program" > "Thread n" has ticked its item and set
// ProgramState::TraceThread.
inline constexpr QLatin1String Execute("btnExe_Click");
inline constexpr QLatin1String Download("btnDownload_Click");
inline constexpr QLatin1String Halt("btnHalt_Click");
inline constexpr QLatin1String Burn("btnBurn_Click");
inline constexpr QLatin1String ProgramStatus("btnStatus_Click");
inline constexpr QLatin1String Trace("traceProgram");

// Find: Edit > Find prepares and shows the find dialog.
inline constexpr QLatin1String Find("mnuFind_Click");

// Imports: Import > Import module, Import Program.
inline constexpr QLatin1String ImportModule("module_Click");
inline constexpr QLatin1String ImportProgram("mnuimpprog_Click");

// Source generation: the code view (" VIEW CODE") shows what viewCode writes.
inline constexpr QLatin1String ViewCode("viewCode");

// Statements built without a dialog, by their families: the palette's
// " User Setup Settings" and " Auto Execution".
inline constexpr QLatin1String Usersetupset("Usersetupset");
inline constexpr QLatin1String InstAuto("InstAuto");

}  // namespace ProgAction

// Runs the program window's procedure of that name; false while nobody has
// registered it.
bool RunProgAction(QLatin1String name);
bool RunProgAction(const QString& name);
