#pragma once
// The wording of the screen clear (kind 315): the VXL terminal's clear on the
// main port, or the Pendra hand-held terminal's on either port.
#include "program/model/ProgStatement.h"

#include <QString>

namespace ClearScreen {

inline constexpr qint16 Kind = 315;

struct Clear {
    bool pendra = false;
    bool auxiliary = false;  // Pendra only
};

QString ListRow(const Clear& clear);
QString CodeText(const Clear& clear);
Clear ReadRow(const QString& row);
ProgStatement RebuildStatement(const QString& row);

}  // namespace ClearScreen
