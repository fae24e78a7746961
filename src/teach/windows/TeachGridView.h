#pragma once
// The grid control over a teach step grid: it shows the cells, keeps the
// fixed rows and column out of the selection, hands every selection change
// and typed key to the cells' rules, and has no editing, clipboard or
// shortcuts of its own (the windows' menu items are the commands).
#include "teach/TeachGrid.h"

#include <QTableWidget>

#include <QKeySequence>

#include <functional>

class QAction;
class QMenu;

class TeachGridView : public QTableWidget {
    Q_OBJECT
public:
    TeachGridView(TeachGrid& grid, QWidget* parent);

    // Shows the cells and the selection the grid holds.
    void refresh();
    // Runs one command on the cells and shows the outcome.
    void run(const std::function<void(TeachGrid&)>& command);
    // A menu item of `window` named `name` that runs the cells' operation.
    QAction* addCommand(QWidget* window, QMenu* menu, const QString& name, const QString& caption,
                        void (TeachGrid::*operation)(), const QKeySequence& keys = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectionMoved();
    void showSelection();

    TeachGrid& grid_;
    bool showing_ = false;
};
