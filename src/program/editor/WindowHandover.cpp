/*
 * Takes the screen back from the window named in App().ActiveFormName. Unload_Activ_form and
 * MaxProgSiz both check that name against a table, look the open window up and act on its frame,
 * not on the form inside. Both then store "frmProg", which stands in neither table, so the first
 * call uses the name up: MaxProgSiz run after Unload_Activ_form returns at once and maximizes
 * nothing.
 */
#include "program/editor/WindowHandover.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"

#include <QMdiSubWindow>
#include <QSet>
#include <QWidget>

namespace {

// The set is built on the first call and shared afterwards; lookups are exact, so case matters.
const QSet<QString>& maxProgSizNames()
{
    static const QSet<QString> names = {
        "frmDAQ1", "frmDatCollect", "frmDisplay", "frmEditor", "frmJog", "frmOffSetup", "frmOffSetup2",
        "frmOffSetup3", "frmProg2Let", "frmProgCAMdat", "frmProgCfgADC", "frmProgCfgAF", "frmProgCfgAL",
        "frmProgCfgCC", "frmProgCfgCI", "frmProgCfgCN", "frmProgCfgCOMM", "frmProgCfgDP", "frmProgCfgDv",
        "frmProgCfgEIO", "frmProgCfgENC", "frmProgCfgMT", "frmProgCfgOP", "frmProgCfgPF", "frmProgCfgRC",
        "frmProgCfgROM", "frmProgCfgSDOP", "frmProgCfgVF", "frmProgFind", "frmProgFlowClrScrn",
        "frmProgFlowEN", "frmProgFlowENIT", "frmProgFlowHX", "frmProgFlowII", "frmProgFlowIN",
        "frmProgFlowLabel", "frmProgFlowMG", "frmProgFlowRP", "frmProgFlowSub", "frmProgFlowTpt",
        "frmProgFlowWT", "frmProgFlowXQ", "frmProgFlowZS", "frmProgIOOP", "frmProgIOSW", "frmProgLmtER",
        "frmProgLmtIL", "frmProgLmtOE", "frmProgLmtPL", "frmProgLmtTL", "frmProgMath", "frmProgMotAB",
        "frmProgMotBG", "frmProgMotCAM", "frmProgMotCAM1", "frmProgMotCAM2", "frmProgMotCAM3",
        "frmProgMotCir", "frmProgMotCM", "frmProgMotDisGR", "frmProgMotGear", "frmProgMotGearVM",
        "frmProgMotHom", "frmProgMotIP", "frmProgMotJog", "frmProgMotLI", "frmProgMotPara", "frmProgMotST",
        "frmProgMotTN", "frmProgServoDV", "frmProgServoFF", "frmProgServoLR", "frmProgServoOF",
        "frmProgServoPID", "frmScope", "frmSerial", "frmSetup1", "frmTeachByJoyStick", "frmTeachByMouse",
        "frmTeachCir", "frmTerminal", "frmTune", "frmTuneGen", "frmTuneManual", "frmTuneScopeSetup",
        "frmWaitJS",
    };
    return names;
}

// The widget that carries the window's frame: its sub-window inside the main
// frame, or the window itself.
QWidget* framed(QWidget* window)
{
    // A window without a parent gives a null cast and is returned as its own frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

}  // namespace

bool InMaxProgSizTable(const QString& formName)
{
    return maxProgSizNames().contains(formName);
}

bool InUnloadTable(const QString& formName)
{
    // With "frmCommErr" active, Unload_Activ_form hides the window, while MaxProgSiz leaves
    // everything alone.
    return InMaxProgSizTable(formName) || formName == QLatin1String("frmCommErr");
}

void Unload_Activ_form()
{
    AppState& app = App();
    if (InUnloadTable(app.ActiveFormName))
        if (QWidget* window = FindLoadedWindow(app.ActiveFormName))
            framed(window)->hide();
    app.ActiveFormName = QStringLiteral("frmProg");
}

void MaxProgSiz(QWidget* programWindow)
{
    AppState& app = App();
    if (!InMaxProgSizTable(app.ActiveFormName))
        return;
    if (QWidget* window = FindLoadedWindow(app.ActiveFormName)) {
        QWidget* frame = framed(window);
        // Only the two size bits are cleared, so other state flags survive: maximized plus active
        // becomes active.
        frame->setWindowState(frame->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    }
    // A null program window skips the maximizing, but the name is still reset below.
    if (programWindow)
        framed(programWindow)->showMaximized();
    app.ActiveFormName = QStringLiteral("frmProg");
}
