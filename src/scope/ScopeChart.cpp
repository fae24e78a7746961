/*
 * Draws plot sets as line series over one shared pair of axes. The constructor makes the chart,
 * axes and lines once; draw() then refills, recolours, shows or hides those lines and refits the
 * axes. The query methods read the chart's own objects, so they report the last draw. Loops index
 * lines_ up to MaxPlotSets, which must not exceed the array's size.
 */
#include "scope/ScopeChart.h"

#include "tools/scope/PlotData.h"
#include "tools/scope/ScopeTables.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

ScopeChart::ScopeChart(QWidget* parent)
    // Made with its chart: a view made without one makes a default chart,
    // which setChart would then release without deleting.
    : QChartView(new QChart, parent)
{
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    samples_ = new QValueAxis(chart);
    samples_->setTickType(QValueAxis::TicksDynamic);
    samples_->setLabelFormat("%d");
    values_ = new QValueAxis(chart);
    chart->addAxis(samples_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    for (QLineSeries*& line : lines_) {
        line = new QLineSeries(chart);
        chart->addSeries(line);
        line->attachAxis(samples_);
        line->attachAxis(values_);
    }
    setRenderHint(QPainter::Antialiasing, false);
    // A fixed size, so that drawing never changes the window's size.
    setFixedSize(380, 200);
}

void ScopeChart::draw(const PlotData& data)
{
    const int sets = std::clamp(data.NumSets, 0, MaxPlotSets);
    float low = 0;
    float high = 0;
    bool any = false;
    // Runs over all the lines, not just the sets in use, so that lines left from an earlier draw
    // are emptied and hidden.
    for (int set = 0; set < MaxPlotSets; ++set) {
        QLineSeries* line = lines_[set];
        if (set >= sets || !data.holdsValues(set + 1)) {
            line->clear();
            line->setVisible(false);
            continue;
        }
        const std::vector<float> values = data.points(set + 1);
        QList<QPointF> points;
        points.reserve(qsizetype(values.size()));
        for (std::size_t point = 0; point < values.size(); ++point) {
            const float value = values[point];
            // Samples count from 1 on the axis, so values[0] lands at x = 1.
            points.append(QPointF(double(point + 1), double(value)));
            // The first value replaces the starting 0: values from 5 to 8 give the range 5 to 8,
            // not 0 to 8.
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
        }
        line->replace(points);
        const PenColour& colour = PenColourOf(data.ColorIndex[set]);
        line->setColor(QColor(colour.red, colour.green, colour.blue));
        line->setVisible(true);
    }
    // With 0 or 1 points the axis still runs from 1 to 2, so that its range is not empty.
    samples_->setRange(1, std::max(2, data.NumPoints));
    // Ticks count from sample 1: an interval of 100 puts them at 1, 101, 201.
    samples_->setTickAnchor(1);
    samples_->setTickInterval(data.tickInterval());
    samples_->setTitleText(data.BottomTitle);
    // A flat line at 3 gets the range 2 to 4, and a chart without values gets -1 to 1.
    if (low == high) {
        low -= 1;
        high += 1;
    }
    values_->setRange(low, high);
}

int ScopeChart::lineCount() const
{
    return int(std::count_if(lines_.begin(), lines_.end(), [](QLineSeries* line) { return line->isVisible(); }));
}

QList<QPointF> ScopeChart::linePoints(int set) const
{
    return set >= 0 && set < MaxPlotSets ? lines_[set]->points() : QList<QPointF>();
}

QColor ScopeChart::lineColour(int set) const
{
    return set >= 0 && set < MaxPlotSets ? lines_[set]->color() : QColor();
}

double ScopeChart::tickInterval() const
{
    return samples_->tickInterval();
}

QString ScopeChart::bottomTitle() const
{
    return samples_->titleText();
}
