/*
 * Turns the row numbers kept in a scope channel into codes, texts and colours. The lookups check
 * the row first: a data type out of range gives an empty text, a pen colour out of range gives row
 * 0. Legends and descriptions are built from these lookups plus the last letter of the channel's
 * operand.
 */
#include "tools/scope/ScopeTables.h"

namespace {

struct DataTypeRow {
    const char* code;
    const char* listText;
    const char* legendText;
};

// The order matters: channels store the row number, manual tuning offers the first five rows, and
// its other wording is tied to row 1. A table with fewer rows than DataTypeCount would still
// compile and leave null texts.
const DataTypeRow DataTypes[DataTypeCount] = {
    {"DE", "2nd Encoder  Position", "2nd ENC POS "},
    {"TP", "Position", "Position "},
    {"TE", "Position Error", "Position Error "},
    {"TT", "Torque", "Torque "},
    {"SH", "Commanded Position", "Command POS "},
    {"RL", "Latched Position", "Latched POS "},
    {"TS", "Switches (0-4 bits)", "Switches "},
    {"SC", "Stop Code", "Stop Code "},
};

const PenColour PenColours[PenColorCount] = {
    {"Black", 0, 0, 0},          {"Blue", 0, 0, 192},          {"Green", 0, 192, 0},
    {"Cyan", 0, 128, 128},       {"Red", 192, 0, 0},           {"Magenta", 128, 0, 128},
    {"Brown", 128, 64, 64},      {"Light Gray", 192, 192, 192}, {"Dark Gray", 128, 128, 128},
    {"Light Blue", 0, 0, 255},   {"Light Green", 128, 255, 128}, {"Light Cyan", 0, 255, 255},
    {"Light Red", 255, 0, 0},    {"Light Magenta", 255, 0, 255}, {"Yellow", 255, 255, 0},
    {"White", 255, 255, 255},
};

const char* const Rates[RateCount] = {"    2 ms", "    4 ms", "    8 ms", "  16 ms",
                                      "  32 ms",  "  64 ms",  "128 ms",  "256 ms"};

bool validRow(int row)
{
    return row >= 0 && row < DataTypeCount;
}

} // namespace

QString DataTypeCode(int row)
{
    return validRow(row) ? DataTypes[row].code : "";
}

QString DataTypeListText(int row, ScopeFlavour flavour)
{
    if (!validRow(row))
        return {};
    if (flavour == ScopeFlavour::Manual && row == 1)
        return "Actual Position";
    return DataTypes[row].listText;
}

QString DataTypeLegendText(int row, ScopeFlavour flavour)
{
    if (!validRow(row))
        return {};
    if (flavour == ScopeFlavour::Manual && row == 1)
        return "Actual Position ";
    return DataTypes[row].legendText;
}

QStringList DataTypeList(ScopeFlavour flavour)
{
    QStringList list;
    const int rows = flavour == ScopeFlavour::Manual ? ManualDataTypeCount : DataTypeCount;
    for (int row = 0; row < rows; ++row)
        list << DataTypeListText(row, flavour);
    return list;
}

QString ChannelLegend(const ScopeChannel& channel, ScopeFlavour flavour)
{
    // The legend text already ends in a blank, so the letter follows directly: row 1 with operand
    // "TPX" gives "Position X". An empty operand adds no letter.
    return DataTypeLegendText(channel.DataType, flavour) + channel.Operand.right(1);
}

QString ChannelDescription(const ScopeChannel& channel, ScopeFlavour flavour)
{
    return DataTypeListText(channel.DataType, flavour) + " of Axis " + channel.Operand.right(1);
}

const PenColour& PenColourOf(int row)
{
    // Row 0, black, stands in for a row out of range, so the reference is valid for every input
    // and lasts as long as the table.
    return PenColours[row >= 0 && row < PenColorCount ? row : 0];
}

uint32_t PenColorValue(int row)
{
    const PenColour& colour = PenColourOf(row);
    // Brown (128, 64, 64) gives 128 + 64 * 256 + 64 * 65536 = 4210816. The parts must stay within
    // 0 to 255, or they would run into each other.
    return uint32_t(colour.red) | uint32_t(colour.green) << 8 | uint32_t(colour.blue) << 16;
}

QStringList RateList()
{
    QStringList list;
    for (const char* rate : Rates)
        list << rate;
    return list;
}

int ListedChannelCount(const ScopeSlot& slot)
{
    int count = 0;
    for (int row = 0; row < MaxScopeChannels; ++row)
        if (!slot.ScopeChannels[row].Operand.isEmpty())
            count = row + 1;
    return count;
}
