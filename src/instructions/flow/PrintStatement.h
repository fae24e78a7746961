#pragma once
// The wording of the print statement (kind 306): the items of a printed
// line, the list row that shows them with braces for quotes, and the code.
// The dialog frmProgFlowMG, its loader and the updater go through here.
#include "program/model/ProgStatement.h"

#include <QString>
#include <QStringList>

namespace PrintStatement {

inline constexpr qint16 Kind = 306;

// A code item as the controller reads it: a message between double quotes,
// a name with "{F", a format and "}", a name with "{S", a width and "}", or
// "{^", a character code and "}".
QString MessageItem(const QString& text);
QString FloatItem(const QString& name, const QString& format);
QString StringItem(const QString& name, const QString& width);
QString CharacterItem(const QString& code);

// "PRINT " or "PRINT {Aux. Port} ", then the items joined by ", ".
QString Listing(const QStringList& items, bool auxiliary);
// "#" and the listing with its double quotes turned into braces, then "."
// with a line feed or " {N}." without.
QString ListRow(const QStringList& items, bool auxiliary, bool lineFeed);
// DONE's code: "%MG ", "{P2} " for the auxiliary port, the items joined by
// ", ", " {N}" without line feed.
QString DoneCode(const QStringList& items, bool auxiliary, bool lineFeed);

// What a list row holds: its port, its line feed and its items as code
// items (a message between double quotes, every other item unchanged).
struct Line {
    bool auxiliary = false;
    bool lineFeed = true;
    QStringList items;
};
Line ReadRow(const QString& row);

// Whether an item of a row is, whole, a float, string or character item.
bool IsCodeItem(const QString& item);

// The record the rebuild makes of a row: the items joined by ",".
ProgStatement RebuildStatement(const QString& row);

}  // namespace PrintStatement
