/*
 * Builds the command catalogue from JSON files and answers lookups in it. Instance() reads the
 * compiled-in files once and passes them to FromRangeFiles(), which accepts all entries or returns
 * an empty catalogue. An entry's place in the vector is its index everywhere, so the files' order,
 * their "index" fields and the listing must agree. On an empty catalogue the lookups give -1 and
 * empty texts.
 */
#include "catalogue/CommandCatalogue.h"

#include "catalogue/CatalogueListing.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The resource holds one file per range of entries, in list order.
const char* const RangeFiles[] = {"AB-CB", "CC-DV", "EA-GN", "GR-LA", "LE-OP", "PA-TC", "TD-VF", "VM-ZS"};

// Only an explicit null means an absent text; a missing key is neither null nor an array and is
// refused. An empty array is a present text without lines, which shownText() treats differently
// from an absent one.
bool readText(const QJsonValue& value, std::optional<QStringList>& text)
{
    if (value.isNull()) {
        text.reset();
        return true;
    }
    if (!value.isArray())
        return false;
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        if (!line.isString())
            return false;
        const QString s = line.toString();
        // JoinedText() ends each line itself, so a break inside a line would show as an extra
        // line.
        if (s.contains(u'\r') || s.contains(u'\n'))
            return false;
        lines.append(s);
    }
    text = lines;
    return true;
}

}  // namespace

QString JoinedText(const std::optional<QStringList>& lines)
{
    QString text;
    if (lines)
        for (const QString& line : *lines)
            text += line + QStringLiteral("\r\n");
    return text;
}

std::vector<QByteArray> CatalogueResourceFiles()
{
    // This macro cannot be used inside a namespace, so the function has to stay at global scope.
    Q_INIT_RESOURCE(catalogue);
    std::vector<QByteArray> files;
    for (const char* name : RangeFiles) {
        QFile file(QStringLiteral(":/catalogue/%1.json").arg(QLatin1String(name)));
        // A file that cannot be opened keeps its place as empty bytes. These fail to parse later,
        // so the whole catalogue is refused instead of losing a range.
        files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

CommandCatalogue CommandCatalogue::FromRangeFiles(const std::vector<QByteArray>& files, QString* fault)
{
    const auto fail = [&](const QString& why) {
        if (fault)
            *fault = why;
        return CommandCatalogue{};
    };
    const std::array<const char*, 138>& listing = CatalogueListing();
    CommandCatalogue catalogue;
    for (std::size_t f = 0; f < files.size(); ++f) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(files[f], &error);
        if (error.error != QJsonParseError::NoError || !document.isArray())
            return fail(QStringLiteral("range file %1 is no JSON array").arg(f));
        for (const QJsonValue& value : document.array()) {
            const int index = int(catalogue.entries_.size());
            const QJsonObject object = value.toObject();
            // The index runs on across the files. A missing or non-numeric "index" becomes -1 and
            // never matches, and neither does a value that is no object. Testing the count first
            // also keeps the listing access below in range.
            if (index >= EntryCount || object.value(u"index").toInt(-1) != index)
                return fail(QStringLiteral("entry %1 is out of order").arg(index));
            CatalogueEntry entry;
            entry.code = object.value(u"code").toString();
            entry.title = object.value(u"title").toString();
            if (entry.listText() != QString::fromUtf8(listing[std::size_t(index)]))
                return fail(QStringLiteral("entry %1 has the wrong code or title").arg(index));
            if (!readText(object.value(u"description"), entry.description) ||
                !readText(object.value(u"example"), entry.example) ||
                !readText(object.value(u"arguments"), entry.arguments))
                return fail(QStringLiteral("entry %1 has a text that is not a list of lines").arg(index));
            catalogue.entries_.push_back(entry);
        }
    }
    // Surplus entries are already refused in the loop, so this catches too few, such as a list of
    // files that ends early.
    if (catalogue.size() != EntryCount)
        return fail(QStringLiteral("%1 entries instead of %2").arg(catalogue.size()).arg(EntryCount));
    return catalogue;
}

const CommandCatalogue& CommandCatalogue::Instance()
{
    // No fault text is requested here; a failed check shows only through isValid().
    static const CommandCatalogue catalogue = FromRangeFiles(CatalogueResourceFiles());
    return catalogue;
}

int CommandCatalogue::indexOf(const QString& code) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].code == code)
            return int(i);
    return -1;
}

QString CommandCatalogue::shownText(int index, bool exampleChosen) const
{
    // entry() throws for a bad index, so a list without a selection (-1) is answered with an empty
    // text first.
    if (index < 0 || index >= size())
        return QString();
    const CatalogueEntry& e = entry(index);
    if (!e.description)
        return JoinedText(e.example);
    return JoinedText(exampleChosen ? e.example : e.description);
}

QString CommandCatalogue::argumentsText(int index) const
{
    if (index < 0 || index >= size())
        return QString();
    return JoinedText(entry(index).arguments);
}
