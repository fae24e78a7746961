#pragma once
// The set-up files (*.CFG) of the online and the offline configure page,
// through the tool's file dialog. They match ".cfg" in either case.
#include <QString>

class QWidget;

// A name to write; one without an extension gets ".cfg". "" when cancelled.
QString ChooseSetupFileToSave(QWidget* parent);
// An existing file (or any file); "" when cancelled.
QString ChooseSetupFileToOpen(QWidget* parent);
