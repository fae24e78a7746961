#pragma once
// A control of a flow dialog named and put at its place in twips.
#include "instructions/common/InstructionDialog.h"

#include <QRect>

template <class Control>
Control* Placed(Control* widget, const QString& name, QRect twips)
{
    widget->setObjectName(name);
    PlaceTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
    return widget;
}
