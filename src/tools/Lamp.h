#pragma once
// A round lamp of the status display: grey when off, cyan when on, red for
// the lit position-error lamp.
#include "tools/rules/StatusRules.h"

#include <QColor>
#include <QWidget>

class Lamp : public QWidget {
    Q_OBJECT
public:
    explicit Lamp(const QString& objectName, QWidget* parent = nullptr);

    void setState(LampState state);
    LampState state() const { return state_; }
    QColor color() const;

    static QColor colorOf(LampState state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LampState state_ = LampState::Off;
};
