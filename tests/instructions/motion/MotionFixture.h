#pragma once
// Set-up tables and code texts for the vector-move tests.
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// A set-up table whose axes have these SetupScale and CntlrScale values.
inline AxisSetupTable Scales(std::initializer_list<float> setup, std::initializer_list<float> cntlr = {})
{
    AxisSetupTable table;
    int axis = 0;
    for (float value : setup)
        table.SetupScale[axis++] = value;
    axis = 0;
    for (float value : (cntlr.size() ? cntlr : setup))
        table.CntlrScale[axis++] = value;
    return table;
}

// Code lines, each ended by CR LF.
inline QString Code(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
