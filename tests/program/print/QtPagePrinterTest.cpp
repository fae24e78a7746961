// Pages on a QPrinter: one job per page, each into its own numbered PDF file
// when printing to a file.
#include "program/print/QtPagePrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    ASSERT_TRUE(printer.choose());
    QString error;
    EXPECT_TRUE(printer.printPage("SP 1000\r\nEN\r\n", error)) << error.toStdString();
    EXPECT_TRUE(printer.printPage("\r\n\r\nKestrane VXL\r\n", error)) << error.toStdString();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"listing-1.pdf", "listing-2.pdf"}));
    QFile first(dir.filePath("listing-1.pdf"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().startsWith("%PDF"));
}

TEST(QtPagePrinter, FileThatCannotBeWrittenFailsThePageWithTheReason)
{
    QTemporaryDir dir;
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
    EXPECT_EQ(QtPagePrinter::PageFileName("/t/out.pdf", 3), "/t/out-3.pdf");
    EXPECT_EQ(QtPagePrinter::PageFileName("/t/out", 1), "/t/out-1");
    EXPECT_EQ(QtPagePrinter::PageFileName("/t.d/code.listing.pdf", 12), "/t.d/code.listing-12.pdf");
}

}  // namespace
