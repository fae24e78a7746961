#pragma once
// The size of a child window of the main frame in twips, as the forms give
// it: the outer size, frame and menu bar included. The frame and menu bar of
// the original platform took 56 x 432 twips around the client area (the
// program window: loaded at 7940 x 5400 for its designed client area of
// 7884 x 4968). The frame a sub-window has here and the child's own menu bar
// differ from those, so a size is set and read through the client area: the
// area under the child's menu bar then is what the form's layout was made for.
#include <QSize>

class QWidget;

inline constexpr QSize OriginalChildFrameTwips{56, 432};

// Resizes the window (the sub-window that holds the child, or the child
// itself when it is not in the frame) to the child's outer size in twips.
void ResizeChildTwips(QWidget* window, int widthTwips, int heightTwips);

// The child's outer size in twips, measured from its client area.
QSize ChildSizeTwips(const QWidget* window);
