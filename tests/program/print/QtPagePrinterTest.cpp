// Pages on a QPrinter: one job per page, each into its own numbered PDF file
// when printing to a file.
#include "program/print/QtPagePrinter.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a dialog callback that accepts at once and prints to the given PDF file. The name is
// captured by value and so outlives this call; the counter is captured as a pointer and has to
// outlive the printer that holds the callback.
QtPagePrinter::Dialog toFile(const QString& file, int* shown = nullptr)
{
    return [file, shown](QPrinter& printer) {
        if (shown)
            ++*shown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
}

TEST(QtPagePrinter, EachPageGoesToItsOwnNumberedFile)
{
    QTemporaryDir dir;
    int shown = 0;
    QtPagePrinter printer(toFile(dir.filePath("listing.pdf"), &shown));
    // choose() runs the dialog, and the pages after it reuse that choice. That is why the counter
    // still stands at 1 after two pages.
    ASSERT_TRUE(printer.choose());
    QString error;
    EXPECT_TRUE(printer.printPage("SP 1000\r\nEN\r\n", error)) << error.toStdString();
    EXPECT_TRUE(printer.printPage("\r\n\r\nKestrane VXL\r\n", error)) << error.toStdString();
    EXPECT_EQ(shown, 1);
    // The whole folder is compared, so a stray listing.pdf without a number would fail the test
    // too. entryList sorts by name, which fixes the order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"listing-1.pdf", "listing-2.pdf"}));
    QFile first(dir.filePath("listing-1.pdf"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().startsWith("%PDF"));
}

// The words pdftotext finds on the first page of a PDF, each with its box,
// and the page's size, in points.
struct PdfWord {
    QString text;
    QRectF box;
};

// Returns false when the tool cannot be started, takes longer than 20 seconds, ends with an error
// or reports no page size. Words are appended to the caller's list, so it should come in empty.
bool ReadPdfWords(const QString& pdf, QSizeF& page, QList<PdfWord>& words)
{
    QProcess tool;
    tool.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    // waitForFinished also returns false when the program could not be started, so a machine
    // without pdftotext ends here.
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return false;
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    const QRegularExpression pageTag(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const QRegularExpressionMatch size = pageTag.match(html);
    if (!size.hasMatch())
        return false;
    page = {size.captured(1).toDouble(), size.captured(2).toDouble()};
    // The coordinates may carry a minus sign. A word pushed off the left edge is then still
    // matched and fails the caller's check, where a pattern without the sign would skip it
    // silently.
    const QRegularExpression wordTag(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words << PdfWord{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return true;
}

TEST(QtPagePrinter, EveryCharacterOfAFullRowAndOfALongBrokenRowLiesOnTheA4Page)
{
    const QString pattern = "MOTION X=12345 Y=-67890 SPEED WAIT AXIS ";
    // The pattern is 40 characters long, so the full row is three patterns. The long row has 302
    // characters: 120 go on its first line and 182 on the second, which with the three blanks
    // makes 185, the widest line on the page.
    const QString full = pattern.repeated(4).left(120);
    const QString longRow = pattern.repeated(8).left(302);
    // The printout breaks a long row once: 120 characters, then three blanks and the rest.
    const QString text = full + "\r\n" + longRow.left(120).trimmed() + "\r\n   " + longRow.mid(120).trimmed() + "\r\n";
    QTemporaryDir dir;
    QtPagePrinter printer([&dir](QPrinter& chosen) {
        chosen.setOutputFormat(QPrinter::PdfFormat);
        // The paper is fixed so that the result doesn't depend on the default page size: A4 is 210
        // mm wide, which is 595.3 points.
        chosen.setPageSize(QPageSize(QPageSize::A4));
        chosen.setOutputFileName(dir.filePath("listing.pdf"));
        return true;
    });
    ASSERT_TRUE(printer.choose());
    QString error;
    ASSERT_TRUE(printer.printPage(text, error)) << error.toStdString();

    QSizeF page;
    QList<PdfWord> words;
    ASSERT_TRUE(ReadPdfWords(dir.filePath("listing-1.pdf"), page, words)) << "pdftotext (poppler-utils) failed";
    EXPECT_NEAR(page.width(), 595.3, 0.5);
    QString printed;
    for (const PdfWord& word : words) {
        EXPECT_GE(word.box.left(), 0.0) << word.text.toStdString();
        EXPECT_LE(word.box.right(), page.width()) << word.text.toStdString();
        EXPECT_LE(word.box.bottom(), page.height()) << word.text.toStdString();
        printed += word.text;
    }
    // The words come back without the blanks and line ends between them, so these are removed from
    // the expected text as well. A character that was lost or printed out of order shows up here
    // even if every box lies on the page.
    EXPECT_EQ(printed, QString(text).remove(' ').remove("\r\n"));
}

TEST(QtPagePrinter, FileThatCannotBeWrittenFailsThePageWithTheReason)
{
    QTemporaryDir dir;
    // The folder doesn't exist, yet choose() succeeds: the failure appears when a page is printed,
    // and the reason names the numbered file, not the chosen one.
    const QString missing = dir.filePath("no-such-folder/listing.pdf");
    QtPagePrinter printer(toFile(missing));
    ASSERT_TRUE(printer.choose());
    QString error;
    EXPECT_FALSE(printer.printPage("EN\r\n", error));
    EXPECT_EQ(error, "The file " + dir.filePath("no-such-folder/listing-1.pdf") + " cannot be written");
}

TEST(QtPagePrinter, CancelledDialogChoosesNothing)
{
    QtPagePrinter printer([](QPrinter&) { return false; });
    EXPECT_FALSE(printer.choose());
}

TEST(QtPagePrinter, PageFilesAreNumberedBeforeTheExtension)
{
    // The number goes before the last dot of the file name, as in code.listing-12.pdf. A name
    // without a dot gets it at the end, and a dot in a folder name such as /t.d doesn't count.
    EXPECT_EQ(QtPagePrinter::PageFileName("/t/out.pdf", 3), "/t/out-3.pdf");
    EXPECT_EQ(QtPagePrinter::PageFileName("/t/out", 1), "/t/out-1");
    EXPECT_EQ(QtPagePrinter::PageFileName("/t.d/code.listing.pdf", 12), "/t.d/code.listing-12.pdf");
}

}  // namespace
