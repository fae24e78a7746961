#pragma once
// Places a window as it loads: centred on the screen, or at the top edge when
// a tall window would not fit a small screen; it also ends a window hand-over.
#include <QPoint>
#include <QSize>

class QWidget;

// Top-left corner in twips of a window of the given size on a screen (or, for
// a child window of the main frame, a frame area) of the given size.
QPoint CenterFormOrigin(QSize windowTwips, QSize screenTwips);

// Clears FormHandover, moves the window to CenterFormOrigin on its screen (a
// child of the main frame within the frame's area), and brings it to the
// front. A maximised or minimised window keeps its place.
void CenterForm(QWidget* window);
