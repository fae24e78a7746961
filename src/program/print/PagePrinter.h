#pragma once
// Where printed pages go. The print commands ask once per command where to
// print, then send every page as a print job of its own.
#include <QString>

class PagePrinter {
public:
    virtual ~PagePrinter() = default;

    // Asks the user where to print; false when the user cancels.
    virtual bool choose() = 0;
    // Prints the page's text (lines ended by CR LF) as one job: three empty
    // lines, then the text in Arial 10. False, with `error` saying why, when
    // the page could not be printed.
    virtual bool printPage(const QString& text, QString& error) = 0;
};
