/*
 * Refills a combo box with the current output points whenever it drops down, keeping the choice
 * and a loaded point.
 */
#include "instructions/config/dialogs/OutputPointList.h"

#include "instructions/config/OutputStatement.h"

OutputPointList::OutputPointList(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void OutputPointList::showPopup()
{
    const QString chosen = currentText();
    clear();
    QStringList points = OutputRow::OfferedPoints();
    if (!loaded_.isEmpty() && !points.contains(loaded_))
        points << loaded_;
    addItems(points);
    // The choice is found again by its text; if it is no longer offered, indexOf gives -1 and
    // nothing is selected.
    setCurrentIndex(int(points.indexOf(chosen)));
    QComboBox::showPopup();
}

void OutputPointList::setLoadedPoint(const QString& point)
{
    loaded_ = point;
    clear();
    addItem(point);
    setCurrentIndex(0);
}
