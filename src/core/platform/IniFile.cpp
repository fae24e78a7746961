#include "core/platform/IniFile.h"

#include "core/text/Latin1.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section a "[name]" line opens; nothing when the line opens none.
std::optional<QString> sectionOf(const QString& line)
{
    const QString text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.indexOf(']');
    return text.mid(1, close < 0 ? -1 : close - 1);
}

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Key of a "key=value" line; nothing when the line has no "=".
std::optional<QString> keyOf(const QString& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return line.left(eq);
}

QString valueOf(const QString& line)
{
    QString value = line.mid(line.indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// The section's header line and the line after its last entry; header is -1
// when the section is missing.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const QStringList& lines, const QString& section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(lines[i]);
        if (!name)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(*name, section))
            span.header = i;
    }
    if (span.header >= 0)
        span.end = lines.size();
    return span;
}

bool holdsLineBreak(const QString& text)
{
    return text.contains('\r') || text.contains('\n');
}

} // namespace

QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    const QStringList lines = readLines(path);
    const SectionSpan span = findSection(lines, section);
    for (qsizetype i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        const std::optional<QString> name = keyOf(lines[i]);
        if (name && sameName(*name, key))
            return valueOf(lines[i]);
    }
    return defaultValue;
}

bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value)
{
    // A line break or a stray bracket or "=" would split the entry and change
    // what the file holds for every later read.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value)
        || section.contains(']') || key.contains('=') || key.trimmed().isEmpty())
        return false;

    QStringList lines = readLines(path);
    const QString entry = key.trimmed() + "=" + value;
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        lines << "[" + section.trimmed() + "]" << entry;
    } else {
        qsizetype insertAt = span.header + 1;
        bool replaced = false;
        for (qsizetype i = span.header + 1; i < span.end; ++i) {
            const std::optional<QString> name = keyOf(lines[i]);
            if (name && sameName(*name, key)) {
                lines[i] = entry;
                replaced = true;
                break;
            }
            if (!lines[i].trimmed().isEmpty())
                insertAt = i + 1;
        }
        if (!replaced)
            lines.insert(insertAt, entry);
    }

    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return SaveWholeFile(path, bytes);
}
