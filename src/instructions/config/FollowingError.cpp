/*
 * Forms the comma-separated error limits for the row and the ER command, and splits them again for
 * the dialog. A count belongs to an axis purely by its place in the list, so inner commas must
 * survive every step.
 */
#include "instructions/config/FollowingError.h"

#include "instructions/config/AxisList.h"
#include "instructions/config/ConfigSection.h"
#include "program/model/ProgramModel.h"

namespace FollowingError {

QString List(const QStringList& counts, int maxAxis)
{
    QString list;
    // value() gives an empty string past the end of `counts`, so a short list is filled up with
    // empty fields. With maxAxis 3, the counts 100, none, 200, none make "100,,200,,", which is
    // trimmed to "100,,200".
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        list += counts.value(axis) + QLatin1Char(',');
    return WithoutTrailingCommas(list, maxAxis);
}

QString Row(const QString& list, int maxAxis, bool configuration)
{
    return QStringLiteral("#Set Error Limit Axis ") + ConfigSection::AxisLetters(maxAxis, QStringLiteral(", Axis ")) +
           QStringLiteral(": (") + list + (configuration ? QStringLiteral(") Configuration.") : QStringLiteral(")."));
}

QString Code(const QString& list)
{
    return QStringLiteral("%ER ") + list + QStringLiteral("\r\n");
}

QStringList ReadCounts(const QString& row)
{
    QStringList pieces = StoredList(row).split(QLatin1Char(','));
    for (QString& piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

}  // namespace FollowingError

void UpdateProgLmtER(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    UpdateListRow(model, LinNum, FollowingError::Kind, ConfigSection::LayerOf(row, model.state().CurLayer),
                  QStringLiteral("%ER "));
}
