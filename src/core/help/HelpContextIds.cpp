/*
 * Ties object names to help topics through two fixed tables, one for windows and one for single
 * controls, and answers lookups on the window table. Both lookups go through findEntry, so a name
 * is matched the same way for the topic number and for the toolbar flag. Callers get a const
 * reference to a table that lives as long as the program. The control table has no lookup here:
 * its rows are handed out whole and the caller compares the names.
 */
#include "core/help/HelpContextIds.h"

// Topic numbers may repeat: frmWait and frmWaitJS both lead to 1520, though of the two just
// frmWaitJS opens it from the toolbar. Form names must not repeat, because the lookup stops at the
// first match and a later row would have no effect.
const std::vector<HelpWindowEntry>& HelpWindowTable()
{
    static const std::vector<HelpWindowEntry> table = {
        // Core and program files
        {"startup", 10, false},
        {"frmMain", 2310, false},
        {"frmCommErr", 100, true},
        {"frmSerial", 1930, false},
        {"printMsg", 2050, false},
        {"frmProg", 1690, true},
        {"frmEditor", 130, false},
        // Motion dialogs
        {"frmProgMotAB", 1780, true},
        {"frmProgMotBG", 2650, true},
        {"frmProgMotCAM", 2250, true},
        {"frmProgMotCAM1", 2260, true},
        {"frmProgMotCAM2", 2270, true},
        {"frmProgMotCAM3", 2240, true},
        {"frmProgCAMdat", 2280, true},
        {"frmProgMotCir", 2290, true},
        {"frmProgMotCM", 1760, true},
        {"frmProgMotDisGR", 2840, true},
        {"frmProgMotGear", 1840, true},
        {"frmProgMotGearVM", 1680, true},
        {"frmProgMotHom", 1730, true},
        {"frmProgMotIP", 2790, true},
        {"frmProgMotJog", 1740, true},
        {"frmProgMotLI", 2180, true},
        {"frmProgMotPara", 2670, true},
        {"frmProgMotST", 2630, true},
        {"frmProgMotTN", 2190, true},
        // Program-flow dialogs and equations
        {"frmProgFlowClrScrn", 2820, true},
        {"frmProgFlowEN", 2030, true},
        {"frmProgFlowENIT", 2850, false},
        {"frmProgFlowHX", 1790, true},
        {"frmProgFlowII", 1750, true},
        {"frmProgFlowIN", 1820, false},
        {"frmProgFlowJPBasic", 2050, true},
        {"frmProgFlowLabel", 2160, true},
        {"frmProgFlowMG", 1890, true},
        {"frmProgFlowRP", 2800, true},
        {"frmProgFlowSub", 1830, true},
        {"frmProgFlowTpt", 1770, true},
        {"frmProgFlowWT", 1810, true},
        {"frmProgFlowXQ", 1800, true},
        {"frmProgFlowZS", 2750, true},
        {"frmProgMath", 2170, true},
        {"frmCntlrPara", 2000, false},
        // Configuration, I/O, servo and limit dialogs
        {"frmProgCfgADC", 2770, true},
        {"frmProgCfgAF", 1970, true},
        {"frmProgCfgAL", 1980, true},
        {"frmProgCfgCC", 1450, true},
        {"frmProgCfgCI", 2010, true},
        {"frmProgCfgCN", 2810, true},
        {"frmProgCfgCOMM", 1900, true},
        {"frmProgCfgDP", 2760, true},
        {"frmProgCfgDv", 2740, true},
        {"frmProgCfgEIO", 130, false},
        {"frmProgCfgENC", 1960, true},
        {"frmProgCfgMT", 1990, true},
        {"frmProgCfgOP", 110, true},
        {"frmProgCfgPF", 1880, true},
        {"frmProgCfgRC", 1950, true},
        {"frmProgCfgROM", 1920, true},
        {"frmProgCfgVF", 1910, true},
        {"frmProgIOOP", 110, true},
        {"frmProgIOSW", 2040, true},
        {"frmProgLmtER", 2140, true},
        {"frmProgLmtIL", 2150, true},
        {"frmProgLmtOE", 2090, true},
        {"frmProgLmtPL", 2060, true},
        {"frmProgLmtTL", 2120, true},
        {"frmProgServoDV", 2110, true},
        {"frmProgServoFF", 2100, true},
        {"frmProgServoLR", 1860, true},
        {"frmProgServoOF", 2130, true},
        {"frmProgServoPID", 2070, true},
        // Set-up
        {"frmSetup", 1630, false},
        {"frmSetup1", 1640, true},
        {"frmSetup2", 1650, true},
        {"frmSetup3", 2200, false},
        {"frmOffSetup", 20, true},
        {"frmOffSetup1", 2210, true},
        {"frmOffSetup2", 2220, false},
        {"frmOffSetup3", 2230, false},
        // Jog
        {"frmJog", 80, false},
        // Teach
        {"frmTeachByMouse", 2300, true},
        {"frmTeachByJoyStick", 2730, true},
        {"frmTeachCir", 1720, true},
        {"frmTeachOutput", 2830, false},
        {"frmWait", 1520, false},
        {"frmWaitJS", 1520, true},
        // Tuning, scope, status display and terminal
        {"frmTune", 2680, true},
        {"frmTuneGen", 2690, true},
        {"frmTuneManual", 2700, true},
        {"frmTuneScopeSetup", 2710, true},
        {"frmDAQ1", 1540, true},
        {"frmScope", 2020, false},
        {"frmDatCollect", 1580, false},
        {"frmDatRecMsg", 1590, false},
        {"frmRecWaitMsg", 1560, false},
        {"frmDisplay", 30, true},
        {"frmIOname", 1490, false},
        {"frmTerminal", 120, false},
    };
    return table;
}

// A row applies to every child widget of the window that has the given object name, so one row can
// cover several controls. With the focus on Para_sp in frmJog, F1 finds 2660 on the control before
// the climb reaches the window and its 80.
const std::vector<HelpControlEntry>& HelpControlTable()
{
    static const std::vector<HelpControlEntry> table = {
        // Jog: the jog-type options and frames take the window's own topic.
        {"frmJog", "FrameX", 70},
        {"frmJog", "Frame", 70},
        {"frmJog", "btnHome", 1500},
        {"frmJog", "btnhom", 1500},
        {"frmJog", "Para_sp", 2660},
        {"frmJog", "FrameLinear", 90},
        {"frmJog", "Frame4", 40},
    };
    return table;
}

namespace {

// Scans from the top and compares the whole name with case, so "frmjog" finds nothing. The pointer
// refers into the static table, so it stays valid and the caller must not delete it.
const HelpWindowEntry* findEntry(const QString& formName)
{
    for (const HelpWindowEntry& entry : HelpWindowTable())
        if (formName == QLatin1String(entry.formName))
            return &entry;
    return nullptr;
}

} // namespace

// Since 0 is the answer for an unknown name, no row may use 0 as its topic: the F1 handler would
// climb past that window as if it were not listed.
int HelpContextId(const QString& formName)
{
    const HelpWindowEntry* entry = findEntry(formName);
    return entry ? entry->contextId : 0;
}

// An unlisted name and a listed one with the flag off both give false. frmSerial, for example, has
// topic 1930 but answers false, so ShowActiveFormHelp leaves that name in place.
bool OpensHelpFromToolbar(const QString& formName)
{
    const HelpWindowEntry* entry = findEntry(formName);
    return entry && entry->toolbarHelp;
}
