#pragma once
// Stands in for the status display until that window is built: an empty child
// window of the main frame, so that a successful connection leaves a window
// on screen as it will.
#include <QWidget>

class frmDisplay : public QWidget {
    Q_OBJECT
public:
    // Shows the window in the main frame (loading it on first use) and returns it.
    static QWidget* Show();

private:
    frmDisplay();
};
