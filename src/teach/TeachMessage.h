#pragma once
// The title of the teach windows' messages, and their plain information box.
#include <QString>

inline const QString TeachMessageTitle = QStringLiteral("Teach Motion Message");

void TeachInform(const QString& text);
