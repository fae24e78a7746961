#pragma once
// The captioned value boxes of the vector-move dialogs: "Label1(i)" with its
// caption and, 1260 twips to its right, the box "Text1(i)".
#include "instructions/common/InstructionDialog.h"

template <class Values>
ValueField<Values> MotionField(int index, const char* caption, int left, int top,
                               std::function<QString(const QString&)> rule, QString Values::*member)
{
    return ValueField<Values>{QStringLiteral("Text1(%1)").arg(index), QStringLiteral("Label1(%1)").arg(index),
                              QLatin1String(caption), {left, top, 1215, 255}, {left + 1260, top - 30, 735, 315},
                              std::move(rule), member};
}
