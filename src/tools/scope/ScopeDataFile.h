#pragma once
// The scope data file (*.DAQ): a header line, a line of column labels, and
// one line per point with one value per set, in fixed-width columns.
#include "tools/scope/PlotData.h"

#include <QString>
#include <QStringList>

// The file's text, every line ending CR LF: of the graph's NumSets sets
// those that hold values, each with the label of its own set, and their
// NumPoints values.
QString ScopeDataFileText(const QStringList& labels, const PlotData& graph);

// ".DAQ" appended when the last component of the name holds no ".".
QString CompletedDataFileName(const QString& name);

// Writes the file; false when it could not be written, the old file then
// being left whole.
bool SaveScopeDataFile(const QString& name, const QStringList& labels, const PlotData& graph);
