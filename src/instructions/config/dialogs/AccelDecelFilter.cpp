/*
 * Cuts the text of an acceleration or deceleration box down to a leading number or an "@" name.
 */
#include "instructions/config/dialogs/AccelDecelFilter.h"

#include "core/text/Strings.h"
#include "instructions/common/InputFilters.h"

namespace AccelDecel {

namespace {
bool isName(const QString& value)
{
    return value.startsWith(u'@');
}
}  // namespace

QString Filter(const QString& text, bool upperCase)
{
    QString kept = text;
    if (kept.startsWith(u' '))
        return QString();
    if (isName(kept)) {
        kept = InputFilter::CutToVariableName(kept);
    } else {
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const QChar c = kept.at(i);
            // "12a5" becomes "12" and "1-2" becomes "1"; a second "." passes this loop.
            if (!(c.isDigit() || c == u'.' || (c == u'-' && i == 0))) {
                kept.truncate(i);
                break;
            }
        }
        if (!Basic::Trim(kept).isEmpty())
            kept = InputFilter::DropStrayLastCharacter(kept);
    }
    // Upper-casing comes last and matters for names, as a number has no letters left.
    if (upperCase)
        kept = Basic::UCase(kept);
    return kept;
}

}  // namespace AccelDecel
