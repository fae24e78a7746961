#pragma once
// Raw controller code as list rows: one row per line, without its CR LF and
// its outer blanks, up to the first empty line and at most one list's worth.
#include <QString>
#include <QStringList>

QStringList codeLinesAsRows(const QString& code);
