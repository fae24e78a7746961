#pragma once
// The program window's file dialogs, through the tool's file dialog: program
// files (*.SRC), matched in either case.
#include "program/files/ProgramWindowPort.h"

class QWidget;

class ProgramFileDialog : public ProgramFileChooser {
public:
    // The dialogs are modal over `parent`.
    explicit ProgramFileDialog(QWidget* parent);

    QString saveFileName() override;
    QString openFileName() override;

private:
    QWidget* parent_;
};
