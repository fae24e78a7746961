#pragma once
// The save dialog of the scope data files (*.DAQ), shared by the scope window
// and manual tuning: it asks before an existing file is replaced and takes
// only existing folders. The tool uses Qt's QFileDialog; tests put a double
// in its place.
#include <QString>

class QWidget;

class ScopeFileChooser {
public:
    virtual ~ScopeFileChooser() = default;
    // A name to write; "" when cancelled.
    virtual QString saveFileName(QWidget* parent) = 0;
};

ScopeFileChooser& ScopeFiles();
// Puts `chooser` in place (not owned); nullptr gives the Qt dialog back.
void SetScopeFileChooser(ScopeFileChooser* chooser);
