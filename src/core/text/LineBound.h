#pragma once
// The longest row or line the tool takes from a file. No dialog writes a list
// row or a code line of more than a few hundred characters, and a controller
// takes far shorter lines; a file holding a longer one is damaged, and taking
// it whole would freeze the window that shows it.
#include <QStringView>

inline constexpr qsizetype kLongestFileLine = 16384;

// True when no stretch of the text between two of the separator characters
// (or before the first, or after the last) is longer than kLongestFileLine.
bool StretchesWithinBound(QStringView text, QStringView separators);
