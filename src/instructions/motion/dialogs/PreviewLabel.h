#pragma once
// A label of the arc preview that reports a click: the degree marks and the
// two sign labels.
#include <QLabel>

class PreviewLabel : public QLabel {
    Q_OBJECT
public:
    PreviewLabel(const QString& objectName, const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
