#pragma once
// The fixed tables of the scope: the data types a channel records, the pen
// colours, the record rates, and the texts made from them.
#include "tools/scope/ScopeSetup.h"

#include <QString>
#include <QStringList>

#include <cstdint>

inline constexpr int DataTypeCount = 8;
// Manual tuning offers the first five data types only.
inline constexpr int ManualDataTypeCount = 5;
inline constexpr int PenColorCount = 16;
inline constexpr int RateCount = 8;

// Which of the two set-ups a text is for: the scope's or manual tuning's,
// which calls row 1 "Actual Position".
enum class ScopeFlavour { Scope, Manual };

// The code of a data-type row ("TP" for row 1); "" outside 0 to 7.
QString DataTypeCode(int row);
// The set-up list text of a row ("2nd Encoder  Position" for row 0).
QString DataTypeListText(int row, ScopeFlavour flavour);
// The legend text of a row, ending in a blank ("Position ").
QString DataTypeLegendText(int row, ScopeFlavour flavour);
// The list texts of the rows a set-up offers.
QStringList DataTypeList(ScopeFlavour flavour);

// A channel's legend: its data type's legend text and its axis letter ("Position X").
QString ChannelLegend(const ScopeChannel& channel, ScopeFlavour flavour);
// A channel's description in the set-up list ("Position of Axis X").
QString ChannelDescription(const ScopeChannel& channel, ScopeFlavour flavour);

struct PenColour {
    const char* name;
    int red;
    int green;
    int blue;
};
const PenColour& PenColourOf(int row);
// The colour as RGB with red in the low byte.
uint32_t PenColorValue(int row);

// The rate list texts ("    2 ms" to "256 ms"); entry k is rate code k + 1.
QStringList RateList();

// The count of channels in use from the channels themselves: one past the
// last that has an operand.
int ListedChannelCount(const ScopeSlot& slot);
