#pragma once
// The mouse window's drawing area as plain geometry: 5000 x 4000 drawing
// units (twips, x to the right, y downward), the mapping to user units both
// ways, the scale labels, the arcs as drawn and recorded, and the path
// redrawn from its points. The window paints what these give.
#include "teach/TeachState.h"

#include <QString>

#include <array>
#include <vector>

inline constexpr double DrawingWidth = 5000;
inline constexpr double DrawingHeight = 4000;

// User units per drawing unit of each axis; 0 while the axis' limits have
// not been applied, and a mapping then gives the middle line.
struct DrawingScale {
    double minX = 0;
    double scaleX = 0;    // drawScaleX
    double minY = 0;
    double scaleY = 0;    // drawScaleY
    bool oneAxis = false;

    bool applied() const { return scaleX > 0 && (oneAxis || scaleY > 0); }
};

double DrawingX(const DrawingScale& scale, double userX);
double DrawingY(const DrawingScale& scale, double userY);
double UserX(const DrawingScale& scale, double x);
double UserY(const DrawingScale& scale, double y);

// The eleven labels of an axis: the first five characters of the text of
// minimum + i x span / 10.
std::array<QString, 11> ScaleLabels(double minimum, double span);

// One arc of the drawn path, in drawing units and radians as drawn.
struct ArcSeg {
    float CentreX = 0;
    float CentreY = 0;
    float Radius = 0;
    float StartAngle = 0;
    float EndAngle = 0;
    float EndX = 0;
    float EndY = 0;
};

// A counterclockwise piece of an ellipse, from one angle to another in
// degrees within one turn; an end below the start wraps through 0.
struct ArcPiece {
    double from = 0;
    double to = 0;
};

struct DrawnArc {
    double centreX = 0;
    double centreY = 0;
    double radiusX = 0;
    double radiusY = 0;
    std::vector<ArcPiece> pieces;
    // A whole number of turns also draws a line from the centre to the left
    // end of the horizontal diameter.
    bool radialLine = false;
    double endX = 0;
    double endY = 0;
};

// The arc of radius R (user units) from the pen, start s and sweep w in
// degrees, as the moves and the replay draw it; the drawn start angle is
// reduced to one turn.
DrawnArc ArcFromPen(double penX, double penY, double radius, double startDegrees, double sweepDegrees,
                    const DrawingScale& scale);
// The record of a drawn arc: its radius along Y when spanX > spanY, else along X.
ArcSeg ArcRecord(const DrawnArc& arc, double sweepDegrees, bool spanXLarger);
// An arc again from its record.
DrawnArc ArcOfRecord(const ArcSeg& record, const DrawingScale& scale, bool spanXLarger);

// A path point that stands for arc number n, and the test for one.
PathPoint ArcPathPoint(int arcNumber);
bool IsArcPoint(const PathPoint& point);
int ArcNumberOf(const PathPoint& point);

struct DrawnLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PathDrawing {
    std::vector<DrawnLine> lines;
    std::vector<DrawnArc> arcs;
};

// What REDRAW paints: a line to each line point, each arc from its record
// and a line from an arc's end to the line point after it; with one axis
// every segment lies on the middle line.
PathDrawing DrawPath(const PathPoint* path, int count, const std::vector<ArcSeg>& arcs, const DrawingScale& scale,
                     bool spanXLarger);
