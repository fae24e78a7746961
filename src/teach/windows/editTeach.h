#pragma once
// The teach data editor of the mouse window: the step table in a grid whose
// changes reach the table only at DONE; CANCEL and the close box drop them.
// The opener stays disabled while the editor is open.
#include "teach/TeachGrid.h"
#include "teach/windows/TeachDialogFrame.h"

#include <functional>

class TeachGridView;

class editTeach : public TeachDialogFrame {
    Q_OBJECT
public:
    // `stored` runs after DONE has written the table.
    static editTeach* ShowFor(QWidget* opener, const TeachGridUnits& units, std::function<void()> stored);

    void btnDone_Click();
    void btnCANCEL_Click();

private:
    editTeach(QWidget* opener, const TeachGridUnits& units, std::function<void()> stored);
    void buildMenu();

    TeachGrid grid_;
    TeachGridView* gridModify_ = nullptr;
    std::function<void()> stored_;
};
