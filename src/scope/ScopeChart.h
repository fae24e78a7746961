#pragma once
// The graph of the scope and of manual tuning: one line per set of the plot
// data that holds values, in its pen colour, the tick interval on the sample axis and the bottom
// title. Each line is filled in one go.
#include <QChartView>

#include <array>

class PlotData;
class QLineSeries;
class QValueAxis;

class ScopeChart : public QChartView {
    Q_OBJECT
public:
    explicit ScopeChart(QWidget* parent = nullptr);
    // Draws the plot data anew (its DrawMode 2).
    void draw(const PlotData& data);

    // What the chart shows, for its tests.
    int lineCount() const;
    QList<QPointF> linePoints(int set) const;
    QColor lineColour(int set) const;
    double tickInterval() const;
    QString bottomTitle() const;

private:
    std::array<QLineSeries*, 4> lines_{};
    QValueAxis* samples_ = nullptr;
    QValueAxis* values_ = nullptr;
};
