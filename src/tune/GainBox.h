#pragma once
// A gain's text box in manual tuning: a box that holds exactly "0.0" or "0"
// is emptied by the first key typed in it, and Ctrl+Z is left to the
// window's menu ("Define Zero Position") instead of undoing the typing.
#include <QLineEdit>

class GainBox : public QLineEdit {
    Q_OBJECT
public:
    GainBox(const QString& objectName, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
