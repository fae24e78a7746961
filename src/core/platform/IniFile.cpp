#include "core/platform/IniFile.h"

#include "core/text/Latin1.h"

#include <QFile>

#include <optional>

namespace {

// The section a "[name]" line opens; nothing when the line opens none.
std::optional<QString> sectionOf(const QString& line)
{
    const QString text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.indexOf(']');
    return text.mid(1, close < 0 ? -1 : close - 1);
}

// A section or key name as it is matched.
QString folded(const QString& name)
{
    return name.trimmed().toCaseFolded();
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
    const QString wanted = folded(section);
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(lines[i]);
        if (!name)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (folded(*name) == wanted)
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

IniFile IniFile::read(const QString& path)
{
    QFile file(path);
    return IniFile(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

IniFile::IniFile(const QByteArray& bytes)
    : lines_(FromLatin1(bytes).split('\n'))
{
    for (QString& line : lines_)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast();
    buildIndex();
}

void IniFile::buildIndex()
{
    index_.clear();
    // Only the first section of a name counts; entries before any section
    // and those of a later section of the same name are never found.
    QHash<QString, QString>* entries = nullptr;
    for (const QString& line : lines_) {
        if (const std::optional<QString> name = sectionOf(line)) {
            const QString section = folded(*name);
            entries = index_.contains(section) ? nullptr : &index_[section];
            continue;
        }
        if (!entries)
            continue;
        const std::optional<QString> key = keyOf(line);
        if (key && !entries->contains(folded(*key)))
            entries->insert(folded(*key), valueOf(line));
    }
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto entries = index_.constFind(folded(section));
    if (entries == index_.cend())
        return defaultValue;
    return entries->value(folded(key), defaultValue);
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // A line break or a stray bracket or "=" would split the entry and change
    // what the file holds for every later read; a key that begins with "["
    // would read back as a section.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value)
        || section.contains(']') || key.contains('=') || key.trimmed().isEmpty()
        || key.trimmed().startsWith('['))
        return false;

    const QString entry = key.trimmed() + "=" + value;
    const SectionSpan span = findSection(lines_, section);
    if (span.header < 0) {
        lines_ << "[" + section.trimmed() + "]" << entry;
    } else {
        const QString wanted = folded(key);
        qsizetype insertAt = span.header + 1;
        bool replaced = false;
        for (qsizetype i = span.header + 1; i < span.end; ++i) {
            const std::optional<QString> name = keyOf(lines_[i]);
            if (name && folded(*name) == wanted) {
                lines_[i] = entry;
                replaced = true;
                break;
            }
            if (!lines_[i].trimmed().isEmpty())
                insertAt = i + 1;
        }
        if (!replaced)
            lines_.insert(insertAt, entry);
    }
    buildIndex();
    return true;
}

QByteArray IniFile::bytes() const
{
    QByteArray bytes;
    for (const QString& line : lines_)
        bytes += ToLatin1(line) + "\r\n";
    return bytes;
}

QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    return IniFile::read(path).value(section, key, defaultValue);
}

bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value)
{
    IniFile file = IniFile::read(path);
    return file.setValue(section, key, value) && SaveWholeFile(path, file.bytes());
}
