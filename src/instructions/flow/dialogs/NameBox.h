#pragma once
// The name box of the label, jump, subroutine and execute dialogs: letters
// appear in capitals as they are typed, and every change of a name that is not
// empty shows the warnings of its rule (advisory: the text stays). A key
// pressed while the dialog's DONE button has the focus goes to the box.
#include "instructions/flow/FlowNames.h"

#include <QLineEdit>

class QPushButton;

class NameBox : public QLineEdit {
    Q_OBJECT
public:
    NameBox(const QString& objectName, const Flow::NameRule& rule, QWidget* parent);

    // The name DONE takes: its first seven characters.
    QString doneName() const { return Flow::DoneName(text()); }
    // True when the name may be written; otherwise the refusal is shown.
    bool charactersAllowed() const;
    // Keys pressed on `done` go to this box: Backspace removes the last
    // character, any other character is added in capitals.
    void takeKeysFrom(QPushButton* done);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void warn(const QString& name) const;

    const Flow::NameRule& rule_;
    QPushButton* done_ = nullptr;
};

// A key event's text in capitals, for the combo boxes whose typed letters
// become capitals too; true when the event was taken.
bool TypeInCapitals(QLineEdit* edit, QKeyEvent* event);
