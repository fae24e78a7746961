#pragma once
// The help context id of every window: the topic of the help file that the
// window's HELP button and the F1 key open. Several windows share a topic.
#include <QString>

#include <vector>

struct HelpWindowEntry {
    const char* formName;
    int contextId;
    // The toolbar's Help opens this window's topic when it is the active window.
    bool toolbarHelp;
};

// Every window that has a help context id, in a fixed order.
const std::vector<HelpWindowEntry>& HelpWindowTable();

// The window's help context id; 0 for a window without one.
int HelpContextId(const QString& formName);

// Whether the toolbar's Help opens the topic of this window (exact name).
bool OpensHelpFromToolbar(const QString& formName);

// A control with a topic of its own, apart from its window's: F1 on it (or
// on a control inside it) opens that topic.
struct HelpControlEntry {
    const char* formName;
    const char* controlName;
    int contextId;
};

// Every control that has a help context id of its own.
const std::vector<HelpControlEntry>& HelpControlTable();
