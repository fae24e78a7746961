#pragma once
// The layout rule every window of the tool keeps, checked on a shown window:
// - no visible label, button, option, check box, frame or list entry whose
//   caption is wider (or taller) than what the control gives it;
// - no visible control that extends past the area of the window or frame
//   that holds it (inside the holder's border: a caption cut by a frame's
//   line is cut), or overlaps a visible sibling (a frame's caption counts
//   as a sibling of the controls in the frame).
// Where a window places controls over each other or outside the visible
// area on purpose, the exception is listed with its reason.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

struct LayoutException {
    QString window;   // the form name
    QString control;  // objectName of the control
    QString other;    // the sibling it may overlap; "" lets it lie outside its holder
    QString reason;
};

// One line per fault, each naming the window, the control and the sizes:
// "frmProg: Label1 caption \"&Group:\" needs 45 px wide, has 30 px".
QStringList LayoutProblems(QWidget* window, const QList<LayoutException>& exceptions = {});
