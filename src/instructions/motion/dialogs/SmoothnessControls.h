#pragma once
// The "Velocity &Profile " frame of the motion dialogs: the scroll bar
// `smooth` (0 to 255), the box `txtSmooth` and the labels "Smoothness", "LOW"
// and "HIGH". Moving the bar writes its value into the box; Enter in the box
// moves the bar to the typed value (halves to the even number); typing alone
// leaves the bar, and the box is what the statement takes. The box holds
// digits only and nothing above 255.
#include <QObject>
#include <QString>

#include <functional>

class QGroupBox;
class QScrollBar;
class QWidget;
class ValueBox;

class SmoothnessControls : public QObject {
    Q_OBJECT
public:
    // `report` shows "Input value exceeds the range (0-255) !!!" under the dialog's title.
    SmoothnessControls(QWidget* dialog, int left, int top, std::function<void(const QString&)> report);

    QGroupBox* frame() const { return frame_; }
    QScrollBar* smooth() const { return smooth_; }
    ValueBox* txtSmooth() const { return txtSmooth_; }

    QString text() const;
    // The box's text, without the range message; the bar follows a value
    // from 0 to 255.
    void load(const QString& text);
    void setEnabled(bool enabled);
    // An empty box takes the bar's value.
    void fillEmpty();

private:
    void txtSmooth_Enter();

    QGroupBox* frame_;
    QScrollBar* smooth_;
    ValueBox* txtSmooth_;
    std::function<void(const QString&)> report_;
    bool loading_ = false;
};
