#pragma once
// How the program window takes the screen back from the dialog or tool window
// named in ActiveFormName: two fixed tables of window names, compared exactly.
#include <QString>

class QWidget;

// The 86 windows MaxProgSiz gives the normal state.
bool InMaxProgSizTable(const QString& formName);
// Those and the offline chooser frmCommErr: the windows Unload_Activ_form hides.
bool InUnloadTable(const QString& formName);

// Hides the window named in ActiveFormName when it is in its table and open
// (it stays loaded as it was); ActiveFormName becomes "frmProg" in every case.
void Unload_Activ_form();

// When ActiveFormName names a window of its table: that window, when open, gets
// the normal state, `programWindow` is maximized and ActiveFormName becomes
// "frmProg". Any other name changes nothing.
void MaxProgSiz(QWidget* programWindow);
