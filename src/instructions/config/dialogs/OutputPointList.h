#pragma once
// The drop-down box of an output point: it takes only the points offered
// (1 to 8 and the extended banks set as outputs, refilled each time it drops
// down, since the banks follow the last extended I/O statement) and the
// point a loader read, which may lie outside them.
#include <QComboBox>

class OutputPointList : public QComboBox {
    Q_OBJECT
public:
    explicit OutputPointList(QWidget* parent);

    void showPopup() override;
    // The point a loader read, offered beside the others and chosen.
    void setLoadedPoint(const QString& point);

private:
    QString loaded_;
};
