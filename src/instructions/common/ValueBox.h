#pragma once
// A text box of an instruction dialog. On every change of its text, typed or
// set by the program, it runs its check (the reports a dialog gives while
// typing) and then its rule, and keeps what the rule gives; a change the rule
// makes runs both again. A key that goes down while the box holds exactly "0"
// empties it first, so that typing replaces the initial zero.
#include <QLineEdit>

#include <functional>

class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    ValueBox(const QString& objectName, QWidget* parent);

    void setRule(std::function<QString(const QString&)> rule) { rule_ = std::move(rule); }
    void setCheck(std::function<void(const QString&)> check) { check_ = std::move(check); }
    // Runs for every key that goes down, before the box takes the key; a
    // dialog with a key rule of its own empties the zero itself.
    void setKeyDown(std::function<void(QKeyEvent*)> keyDown) { keyDown_ = std::move(keyDown); }
    void setZeroClearing(bool on) { zeroClearing_ = on; }
    // The caret goes after the last character that is not a blank, instead
    // of the end of the text.
    void setCaretAfterLastNonBlank(bool on) { caretAfterNonBlank_ = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changed(const QString& text);

    std::function<QString(const QString&)> rule_;
    std::function<void(const QString&)> check_;
    std::function<void(QKeyEvent*)> keyDown_;
    bool zeroClearing_ = true;
    bool caretAfterNonBlank_ = false;
};
