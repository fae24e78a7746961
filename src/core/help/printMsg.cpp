/*
 * Shows a small message window during printing and then the number of pages printed. The caller
 * opens it with showPrinting, does the printing, and ends with finishPrinting, which leaves the
 * count on screen for a while and closes the window. The window does not follow the print job
 * itself; the page count comes from the caller.
 */
#include "core/help/printMsg.h"

#include "core/help/CenterForm.h"
#include "core/platform/Twips.h"
#include "core/platform/Wait.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int PagesShownMs = 2000;

// A small printer with a sheet coming out of it.
QPixmap printerPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(9, 2, 14, 10);
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(3, 11, 26, 12);
    painter.setBrush(Qt::white);
    painter.drawRect(8, 19, 16, 11);
    painter.setBrush(QColor(0, 160, 0));
    painter.drawRect(24, 14, 2, 2);
    return picture;
}

} // namespace

printMsg::printMsg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , Label1(new QLabel("Printing ...      Please wait !!!", this))
{
    setObjectName("printMsg");
    setWindowTitle("Print Message");
    // The size is fixed first because the picture and the label below are laid out from width()
    // and height().
    setFixedSize(TwipsToPixels(4476), TwipsToPixels(732));

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setPixmap(printerPicture());
    picture->setGeometry(8, (height() - 32) / 2, 32, 32);

    Label1->setObjectName("Label1");
    QFont font = Label1->font();
    font.setBold(true);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(palette);
    Label1->setGeometry(48, 0, width() - 52, height());
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Form_Load();
}

void printMsg::Form_Load()
{
    CenterForm(this);
}

void printMsg::showPrinting()
{
    show();
    raise();
    activateWindow();
    setFocus();
    // Handles the waiting events now, so the window can paint even when the caller goes on to
    // print without returning to the event loop.
    QApplication::processEvents();
}

QString printMsg::pagesPrintedText(int pages)
{
    // Counts below 2 take the singular: 1 gives "1 page is printed !" and 2 gives "2 pages are
    // printed !".
    return QString::number(pages) + (pages < 2 ? " page is printed !" : " pages are printed !");
}

void printMsg::setPagesPrinted(int pages)
{
    Label1->setText(pagesPrintedText(pages));
}

void printMsg::finishPrinting(int pages)
{
    setPagesPrinted(pages);
    SleepPumping(PagesShownMs);
    close();
}
