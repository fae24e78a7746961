#pragma once
// What the teach step dialogs share: the frame of a small modeless dialog
// that centres itself, opens help at its context id, gives its opener back
// when it closes, and the refusal of a step when the table is full.
#include "core/shell/CoreDialog.h"

#include <QPointer>

class QBoxLayout;
class QPushButton;

class TeachDialogFrame : public CoreDialog {
    Q_OBJECT
public:
    TeachDialogFrame(const QString& formName, const QString& caption, QWidget* opener);

    // Centres the dialog and shows it in front; one of the same form name
    // that is still open is closed first.
    void present();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A push button named `name` in `row`.
    QPushButton* addButton(QBoxLayout* row, const QString& name, const QString& caption);
    // The help button: opens help at the dialog's context id.
    QPushButton* addHelpButton(QBoxLayout* row, const QString& name);
    // Shows the full-table message and gives true when no step can be added.
    static bool tableFullRefused();
    QWidget* opener() const { return opener_; }

private:
    QPointer<QWidget> opener_;
    bool unloaded_ = false;
};
