#pragma once
// The print message window: "Printing ... Please wait !!!" while a printout
// runs, then the number of pages printed for two seconds.
#include <QDialog>

class QLabel;

class printMsg : public QDialog {
    Q_OBJECT
public:
    explicit printMsg(QWidget* parent = nullptr);

    // Places the window (CenterForm); the constructor runs it.
    void Form_Load();
    // Shows the window with the focus and lets it paint before printing blocks.
    void showPrinting();
    // "1 page is printed !", "3 pages are printed !".
    void setPagesPrinted(int pages);
    // Shows the pages printed, waits 2 s with the windows alive, and closes.
    void finishPrinting(int pages);

    static QString pagesPrintedText(int pages);

private:
    QLabel* Label1;
};
