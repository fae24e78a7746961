#pragma once
// A value box coupled to a horizontal scroll bar by a fixed factor (bar
// units per value unit). A typed value outside the setting's range brings
// the dialog's range message and the bar's value back into the box (or, by
// the rule, takes back the character just typed); one inside it moves the
// bar to its whole count. A text that ends in "." is left alone while the
// point is typed. The bar writes its value divided by the factor into the
// box without running the box's check again, so the two never drift apart.
// Both stay inert while `inert` (where given) is set, which a loader uses
// to put the stored text back unchanged.
#include "core/text/Rounding.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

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
    // The value a typed text gives; nothing when it is no number, which is
    // refused as a value out of range is. Without it the text's leading
    // number counts (0 when there is none).
    std::function<std::optional<double>(const QString&)> read;
    // Whether a typed value may stand; without it, `low` to `high`.
    std::function<bool(double)> fits;
    // A refused text loses its last character (trimmed) instead of taking
    // the bar's value back.
    bool dropLastCharacter = false;
    // Whether the bar's value may go into the box; a refused one brings the
    // range message and the box loses its last character.
    std::function<bool(int)> barFits;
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
    void barChanged();
    void dropLastCharacter();

    ValueBox* box_;
    QScrollBar* bar_;
    CouplingRule rule_;
    std::function<void(const QString&)> tell_;
    const bool* inert_;
    bool barWriting_ = false;
};
