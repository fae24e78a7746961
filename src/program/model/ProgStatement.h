#pragma once
// One program statement as the program keeps it in memory and in its file.
#include <QString>
#include <QtGlobal>

struct ProgStatement {
    qint16 Layer = 0;     // -1 configuration, 0 main program, 1 or more subroutine section
    qint16 InstType = 0;  // instruction kind code
    qint16 NumLines = 0;  // rows in the program list, which is also the number of code lines
    QString StmtText;     // title row followed directly by each "   ~" continuation row
    QString CmdText;      // controller code, one CR LF line per row; empty for comments
};
