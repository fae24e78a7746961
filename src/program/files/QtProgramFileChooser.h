#pragma once
// The program window's file dialog: Qt's own QFileDialog (not the desktop's),
// so that it looks the same everywhere and works without a desktop.
#include "program/files/ProgramWindowPort.h"

class QWidget;

class QtProgramFileChooser : public ProgramFileChooser {
public:
    // The dialogs are modal over `parent`.
    explicit QtProgramFileChooser(QWidget* parent);

    QString saveFileName() override;
    QString openFileName() override;

private:
    QWidget* parent_;
};
