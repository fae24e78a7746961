#pragma once
// The extended I/O banks as the program's extended I/O configuration statement
// set them. Once such a statement has been made or rebuilt, the output dialogs
// offer the points of the banks set as outputs and the trippoint dialog those
// set as inputs; nothing clears the flag during the run.
#include <QtGlobal>

struct ExtendedIoState {
    qint16 ExtIOEnabled = 0;   // -1 once an extended I/O statement exists
    qint16 ExtIOBankDir1 = 0;  // points 25-32: 1 outputs, 2 inputs, 0 not yet set
    qint16 ExtIOBankDir2 = 0;  // points 33-40
    qint16 ExtIOBankDir3 = 0;  // points 41-48
};

ExtendedIoState& ExtendedIo();
