#include "program/print/QtPagePrinter.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>

#include <algorithm>

namespace {

constexpr int BlankLinesAtTop = 3;

}  // namespace

QtPagePrinter::Dialog QtPagePrinter::PrintDialog(QWidget* parent)
{
    return [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        return dialog.exec() == QDialog::Accepted;
    };
}

QtPagePrinter::QtPagePrinter(Dialog dialog) : dialog_(std::move(dialog)), printer_(QPrinter::HighResolution) {}

bool QtPagePrinter::choose()
{
    if (!dialog_(printer_))
        return false;
    chosenFile_ = printer_.outputFileName();
    jobs_ = 0;
    return true;
}

QString QtPagePrinter::PageFileName(const QString& chosen, int page)
{
    const QFileInfo file(chosen);
    const QString suffix = file.suffix();
    const QString base = suffix.isEmpty() ? chosen : chosen.left(chosen.size() - suffix.size() - 1);
    return base + QStringLiteral("-%1").arg(page) + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
}

bool QtPagePrinter::printPage(const QString& text, QString& error)
{
    ++jobs_;
    if (!chosenFile_.isEmpty())
        printer_.setOutputFileName(PageFileName(chosenFile_, jobs_));
    QPainter painter;
    if (!painter.begin(&printer_)) {
        error = chosenFile_.isEmpty()
            ? QStringLiteral("The printer %1 cannot start a print job").arg(printer_.printerName())
            : QStringLiteral("The file %1 cannot be written").arg(printer_.outputFileName());
        return false;
    }
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    const QFontMetrics metrics(painter.font(), &printer_);
    const int step = metrics.lineSpacing();
    int baseline = BlankLinesAtTop * step + metrics.ascent();
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (text.endsWith(QLatin1String("\r\n")))
        lines.removeLast();
    // A full row of 120 characters (and the longer rest of a broken row) is
    // wider than the printable width of a page at this size: a page whose
    // widest line does not fit is drawn narrower, so that every character
    // lands on the paper and the columns of the page stay aligned.
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int printable = printer_.width();
    if (widest > printable)
        painter.scale(double(printable) / widest, 1.0);
    for (const QString& line : lines) {
        painter.drawText(0, baseline, line);
        baseline += step;
    }
    if (!painter.end() || printer_.printerState() == QPrinter::Error) {
        error = QStringLiteral("The printer %1 did not take the page").arg(printer_.printerName());
        return false;
    }
    return true;
}
