#pragma once
// The dialog fixture with the palette's " Motion" group.
#include "support/window/DialogTest.h"

class VectorDialogTest : public DialogTest {
protected:
    // Chooses " Motion" and then the entry in the palette, as a person clicks them.
    void choosePalette(const QString& entry) { WindowTest::choosePalette(3, entry); }
};
