#pragma once
// A list of the palette (`group`, `Inst`) with the events the palette works
// by: Click whenever the user moves the selection (by mouse or by key) or
// clicks an entry, KeyDown with the key code before the list moves, and
// KeyPress with the character code (13 for Enter) after it. Selections made
// by the program raise no Click.
#include <QListWidget>

class PaletteList : public QListWidget {
    Q_OBJECT
public:
    explicit PaletteList(QWidget* parent);

    // The selected entry's row, -1 when none.
    int selectedRow() const;
    // Removes every selection, raising no Click.
    void clearChoice();

signals:
    void Click();
    void KeyDown(int vbKeyCode);
    void KeyPress(int keyAscii);
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool byUser_ = false;
    bool rowMoved_ = false;
};

// The key code of the original keyboard layer for a key: 13 Enter, 37 to 40
// the arrow keys, upper-case letters and digits as their characters.
int VbKeyCode(int qtKey);
