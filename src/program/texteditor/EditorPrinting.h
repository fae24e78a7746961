#pragma once
// The editor's "&Print ...": the question, where to print (asked once), the
// print message window, every page a print job of its own, and the count of
// the pages the printer took. A page that fails is reported with its reason
// and the next page is printed.
#include "program/print/QtPagePrinter.h"

#include <QString>

class QWidget;

// `caption` names the file on the first page.
void PrintEditorText(QWidget* parent, const QString& caption, const QString& text);

// Where the printout goes: by default the standard print dialog over the editor.
void SetEditorPrintDialog(QtPagePrinter::Dialog dialog);
