#pragma once
// The dialog fixture with the palette's " Configuration" group.
#include "support/window/DialogTest.h"

#include "setup/AxisSetup.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

class ConfigDialogTest : public DialogTest {
protected:
    // Chooses " Configuration" and then the entry, as a person clicks them;
    // the dialog of `formName` that it opened.
    QWidget* openEntry(const QString& entry, const QString& formName)
    {
        WindowTest::choosePalette(1, entry);
        return FindWidget<QWidget>(formName);
    }
    // A box emptied and then typed into key by key.
    static void retype(QWidget* dialog, const QString& box, const QString& typed)
    {
        if (auto* edit = control<QLineEdit>(dialog, box))
            edit->clear();
        type(dialog, box, typed);
    }
    static QWidget* loaded(const QString& formName) { return FindWidget<QWidget>(formName); }
    // The texts of a dialog's listing, myList of a row-by-row dialog unless named.
    static QStringList listing(QWidget* dialog, const QString& name = QStringLiteral("myList"))
    {
        QStringList texts;
        if (auto* list = control<QListWidget>(dialog, name))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        return texts;
    }
};

namespace Row {
inline const QString ConfigHeader = QStringLiteral("---------- Configuration ----------");
}  // namespace Row
