#pragma once
// Help for every window: the help owner, context help by id, the contents,
// the keyword search, and closing help when the tool ends.
#include <QString>

class QWidget;
class HelpViewer;

// Makes the window the owner of help (help opened afterwards belongs to it)
// and lets F1 open help.
void InitHelp(QWidget* window);

// Opens the help window at the topic of the context id.
void HelpContext(int contextId);
// Opens the help window at its contents page.
void HelpContents();
// Opens the help window with an empty keyword box for a search.
void HelpSearch();
// Closes the help window.
void HelpQuit();

// The window that last ran InitHelp (nullptr when none or closed).
QWidget* HelpOwner();
// The help file in use (see HelpFile.h).
QString HelpFilePath();
// The help window while it is open, else nullptr.
HelpViewer* OpenHelpViewer();
