#pragma once
// A value box coupled to a horizontal scroll bar by a fixed factor (bar
// units per value unit). A typed value outside the setting's range brings
// the dialog's range message and the bar's value back into the box; one
// inside it moves the bar to its whole count. A text that ends in "." is
// left alone while the point is typed. The bar writes its value divided by
// the factor into the box without running the box's check again, so the
// two never drift apart. Both stay inert while `inert` (where given) is
// set, which a loader uses to put the stored text back unchanged.
#include "core/text/Rounding.h"

#include <QObject>
#include <QString>

#include <functional>

class QScrollBar;
class ValueBox;

struct CouplingRule {
    double factor = 1;
    double low = 0;
    double high = 0;
    Basic::WholeRule rounding = Basic::WholeRule::HalfEven;
    QString rangeMessage;
    // The text the bar writes into the box.
    std::function<QString(double)> barText;
};

class BoxBarCoupling : public QObject {
    Q_OBJECT
public:
    BoxBarCoupling(ValueBox* box, QScrollBar* bar, CouplingRule rule, std::function<void(const QString&)> tell,
                   const bool* inert);

    // The stored text into the box, and the bar at its rounded count where
    // the bar can show it.
    void load(const QString& stored);
    // The bar's value into the box.
    void showBar();
    const CouplingRule& rule() const { return rule_; }

private:
    void boxChanged(const QString& text);

    ValueBox* box_;
    QScrollBar* bar_;
    CouplingRule rule_;
    std::function<void(const QString&)> tell_;
    const bool* inert_;
    bool barWriting_ = false;
};
