#pragma once
// Places a window as it loads: centred on the screen, or at the top edge when
// a tall window would not fit a small screen; it also ends a window hand-over.
#include <QPoint>
#include <QSize>

class QWidget;

// Top-left corner in twips of a window of the given size on a screen (or, for
// a child window of the main frame, a frame area) of the given size.
QPoint CenterFormOrigin(QSize windowTwips, QSize screenTwips);

// Clears FormHandover, moves the window to CenterFormOrigin on the available
// area of its screen (a child of the main frame within the frame's client
// area), and brings it to the front. The size placed is the window's outer
// size, frame and title bar included; a window not shown yet is placed by
// the size it will show with, and placed again when it is first shown, when
// its size and frame are known. A window that fits the area lies wholly
// inside it; a larger one keeps its top-left corner, and so its title bar,
// inside. A maximised or minimised window keeps its place.
void CenterForm(QWidget* window);
