#pragma once
// The wording of label rows and of jump and call rows: what DONE writes, what
// the loaders and updaters read back, and the code of each. A name stands after
// "#" in the row; the input layout writes "label"/"Subroutine", the expression
// layout "Label"/"subroutine", which is how the editor tells the two apart.
#include "program/model/ProgStatement.h"

#include <QString>
#include <QStringList>

namespace LabelJump {

inline constexpr qint16 LabelKind = 305;
inline constexpr qint16 JumpKind = 304;

// Label rows; a label of the configuration section ends " configuration.".
QString LabelRow(const QString& name, bool configuration = false);
QString LabelCode(const QString& name);
// The name of a label row, the configuration form ("#Label #A configuration.") included.
QString ReadLabelName(const QString& row);
// The label record rebuilt from its row: Layer -1 for a configuration-section row.
ProgStatement RebuildLabel(const QString& row, qint16 curLayer);

enum class Layout { Expression, Input };
enum class InputState { None, Low, High };

struct Jump {
    bool call = false;        // a subroutine call rather than a jump to a label
    Layout layout = Layout::Expression;
    QString name;
    int input = -1;           // input layout: 0 to 7 for "#1" to "#8"; else unconditional
    InputState state = InputState::None;
    QString condition;        // expression layout; empty: unconditional
};

// The row and the code line (with its CR LF) DONE writes.
QString JumpRow(const Jump& jump);
QString JumpCode(const Jump& jump);

// The values a loader reads from a row, by the layout it opens in.
Jump ReadExpressionRow(const QString& row);
Jump ReadInputRow(const QString& row);

// The code the updaters make from a stored row (copied as the row has it).
QString RebuildInputCode(const QString& row);
QString RebuildExpressionCode(const QString& row);

// A condition may not hold control characters, "~" or "\": they split the row
// when it is read back or are taken for row marks.
bool ConditionAllowed(const QString& condition);

// The label and subroutine names the program list offers, in list order.
struct TargetNames {
    QStringList labels;
    QStringList subroutines;
};
TargetNames ReadTargetNames(const QStringList& rows);

}  // namespace LabelJump
