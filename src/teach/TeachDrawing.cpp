/*
 * Maps user positions to a drawing area whose y runs downward, and builds, stores and redraws arcs
 * in it. ArcFromPen works out an arc, ArcRecord packs it into floats with a single radius, and
 * ArcOfRecord restores the second radius from the scales. DrawPath follows the path points, where
 * an arc stands as a marker holding its number in the arc list. Recording and redrawing need the
 * same scale and the same spanXLarger.
 */
#include "teach/TeachDrawing.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <cmath>

namespace {

const double Pi = 4 * std::atan(1.0);
const double Middle = DrawingHeight / 2;

double radians(double degrees)
{
    return degrees * Pi / 180;
}

double degrees(double radians)
{
    return radians * 180 / Pi;
}

// Rounded to whole degrees first, so 359.7 counts as a full turn and small float errors from the
// radians of a record do not hide one.
bool wholeTurns(double sweepDegrees)
{
    return std::fmod(Basic::RoundHalfEven(std::fabs(sweepDegrees)), 360.0) == 0;
}

// A sweep of 180 from 270 ends at 450 and gives the pieces 270 to 358 and 270 to 90, the second
// wrapping through 0. The result has at least one piece, which ArcRecord relies on.
std::vector<ArcPiece> piecesOf(double from, double to, bool whole)
{
    std::vector<ArcPiece> pieces;
    const double wrapped = std::fmod(Basic::RoundHalfEven(to), 360.0);
    if (whole) {
        pieces.push_back({from, 358});
        if (to > 360)
            pieces.push_back({from, wrapped});
    } else if (to > 360) {
        pieces.push_back({from, 358});
        pieces.push_back({from, wrapped});
    } else {
        pieces.push_back({from, to});
    }
    return pieces;
}

} // namespace

double DrawingX(const DrawingScale& scale, double userX)
{
    if (!(scale.scaleX > 0))
        return DrawingWidth / 2;
    return (userX - scale.minX) / scale.scaleX;
}

double DrawingY(const DrawingScale& scale, double userY)
{
    if (scale.oneAxis || !(scale.scaleY > 0))
        return Middle;
    return DrawingHeight - (userY - scale.minY) / scale.scaleY;
}

double UserX(const DrawingScale& scale, double x)
{
    return scale.minX + x * scale.scaleX;
}

double UserY(const DrawingScale& scale, double y)
{
    if (scale.oneAxis)
        return 0;
    return scale.minY + (DrawingHeight - y) * scale.scaleY;
}

std::array<QString, 11> ScaleLabels(double minimum, double span)
{
    std::array<QString, 11> labels;
    for (int i = 0; i <= 10; ++i)
        labels[i] = Basic::DoubleText(minimum + i * span / 10).left(5);
    return labels;
}

// The pen is on the arc at the start angle, so the centre follows from it, with the sine's sign
// turned because y runs downward. From pen (1000, 2000) with both radii 500, start 0 and sweep 90,
// the centre is (500, 2000) and the end (500, 1500). Both scales must be above 0.
DrawnArc ArcFromPen(double penX, double penY, double radius, double startDegrees, double sweepDegrees,
                    const DrawingScale& scale)
{
    DrawnArc arc;
    arc.radiusX = radius / scale.scaleX;
    arc.radiusY = radius / scale.scaleY;
    const double s = radians(startDegrees);
    const double end = radians(startDegrees + sweepDegrees);
    arc.centreX = penX - arc.radiusX * std::cos(s);
    arc.centreY = penY + arc.radiusY * std::sin(s);
    // Pieces run counterclockwise, so a negative sweep is drawn from its far end: start 30 and
    // sweep -90 give 300 to 390. The end point still uses the signed sweep.
    double from = sweepDegrees < 0 ? startDegrees + sweepDegrees : startDegrees;
    from = std::fmod(from, 360.0);
    if (from < 0)
        from += 360;
    const double to = from + std::fabs(sweepDegrees);
    const bool whole = wholeTurns(sweepDegrees);
    arc.pieces = piecesOf(from, to, whole);
    arc.radialLine = whole;
    arc.endX = penX + arc.radiusX * (std::cos(end) - std::cos(s));
    arc.endY = penY - arc.radiusY * (std::sin(end) - std::sin(s));
    return arc;
}

ArcSeg ArcRecord(const DrawnArc& arc, double sweepDegrees, bool spanXLarger)
{
    ArcSeg record;
    record.CentreX = float(arc.centreX);
    record.CentreY = float(arc.centreY);
    record.Radius = float(spanXLarger ? arc.radiusY : arc.radiusX);
    const double from = arc.pieces.front().from;
    record.StartAngle = float(radians(from));
    record.EndAngle = float(radians(from + std::fabs(sweepDegrees)));
    // The angles no longer tell the direction of the sweep, so the end point is stored on its own.
    record.EndX = float(arc.endX);
    record.EndY = float(arc.endY);
    return record;
}

DrawnArc ArcOfRecord(const ArcSeg& record, const DrawingScale& scale, bool spanXLarger)
{
    DrawnArc arc;
    arc.centreX = record.CentreX;
    arc.centreY = record.CentreY;
    // The other radius follows from the two axes' user units per drawing unit.
    if (spanXLarger) {
        arc.radiusY = record.Radius;
        arc.radiusX = scale.scaleX > 0 ? record.Radius * scale.scaleY / scale.scaleX : 0;
    } else {
        arc.radiusX = record.Radius;
        arc.radiusY = scale.scaleY > 0 ? record.Radius * scale.scaleX / scale.scaleY : 0;
    }
    const double from = degrees(record.StartAngle);
    const double to = degrees(record.EndAngle);
    const bool whole = wholeTurns(to - from);
    arc.pieces = piecesOf(from, to, whole);
    arc.radialLine = whole;
    arc.endX = record.EndX;
    arc.endY = record.EndY;
    return arc;
}

PathPoint ArcPathPoint(int arcNumber)
{
    // Arc 0 becomes -10000 and arc 1 becomes -10001, in both coordinates; floats hold such whole
    // numbers exactly.
    const float marker = -float(10000 + arcNumber);
    return {marker, marker, 0};
}

bool IsArcPoint(const PathPoint& point)
{
    return point.x == point.y && point.x < 0;
}

int ArcNumberOf(const PathPoint& point)
{
    return int(-point.x) - 10000;
}

PathDrawing DrawPath(const PathPoint* path, int count, const std::vector<ArcSeg>& arcs, const DrawingScale& scale,
                     bool spanXLarger)
{
    PathDrawing drawing;
    double fromX = count > 0 ? path[0].x : 0;
    double fromY = count > 0 ? path[0].y : 0;
    for (int i = 1; i < count; ++i) {
        const PathPoint& point = path[i];
        if (scale.oneAxis) {
            drawing.lines.push_back({path[i - 1].x, Middle, point.x, Middle});
            continue;
        }
        if (IsArcPoint(point)) {
            const int number = ArcNumberOf(point);
            // A point taken for a marker but without a matching record is skipped, and the next
            // line starts from the last point reached.
            if (number < 0 || number >= int(arcs.size()))
                continue;
            const DrawnArc arc = ArcOfRecord(arcs[number], scale, spanXLarger);
            drawing.arcs.push_back(arc);
            fromX = arc.endX;
            fromY = arc.endY;
            continue;
        }
        drawing.lines.push_back({fromX, fromY, point.x, point.y});
        fromX = point.x;
        fromY = point.y;
    }
    return drawing;
}
