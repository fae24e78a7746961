#pragma once
// Pages on a QPrinter, chosen in the print dialog, in Arial 10; a page whose
// widest line is wider than the paper's printable width is drawn narrower to
// fit it. Every page is a print job of its own; when the user prints to a
// file, each page's job goes to its own numbered file beside the chosen name
// ("listing.pdf" gives "listing-1.pdf", "listing-2.pdf", ...), so that no job
// replaces the one before.
#include "program/print/PagePrinter.h"

#include <QPrinter>

#include <functional>

class QWidget;

class QtPagePrinter : public PagePrinter {
public:
    // Shows the dialog on the printer; true when the user accepts.
    using Dialog = std::function<bool(QPrinter& printer)>;

    // The standard print dialog over `parent`.
    static Dialog PrintDialog(QWidget* parent);

    explicit QtPagePrinter(Dialog dialog);

    bool choose() override;
    bool printPage(const QString& text, QString& error) override;

    // The file of the n-th page job (counted from 1) for the chosen file name.
    static QString PageFileName(const QString& chosen, int page);

private:
    Dialog dialog_;
    QPrinter printer_;
    QString chosenFile_;
    int jobs_ = 0;
};
