/*
 * Reads the help HTML with regular expressions into a contents page and a map of topics, then
 * answers lookups and searches from memory. The map sorts by id, so order_ keeps the file order
 * beside it; the two change together, and each id in order_ has its topic in the map.
 */
#include "core/help/HelpDocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

bool HelpDocument::load(const QString& path)
{
    // Clearing before the file is opened keeps the topics of an earlier file from surviving a
    // failed read.
    contentsHtml_.clear();
    order_.clear();
    topics_.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());

    static const QRegularExpression contentsPattern(
        R"re(<div class="contents" id="contents">(.*?)</div>)re",
        QRegularExpression::DotMatchesEverythingOption);
    // The lazy (.*?) ends at the first closing div, so a div nested in a topic would cut its text
    // short.
    static const QRegularExpression topicPattern(
        R"re(<div class="topic" id="id-(\d+)">(.*?)</div>)re",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression titlePattern(R"re(<h2>(.*?)</h2>)re",
                                                 QRegularExpression::DotMatchesEverythingOption);

    contentsHtml_ = contentsPattern.match(text).captured(1);
    for (const QRegularExpressionMatch& match : topicPattern.globalMatch(text)) {
        HelpTopic topic;
        topic.contextId = match.captured(1).toInt();
        topic.html = match.captured(2);
        topic.title = QTextDocumentFragment::fromHtml(titlePattern.match(topic.html).captured(1))
                          .toPlainText()
                          .trimmed();
        topic.plainText = QTextDocumentFragment::fromHtml(topic.html).toPlainText();
        // A repeated id keeps its first place in the order, while the insert below replaces the
        // content, so the last topic wins.
        if (!topics_.contains(topic.contextId))
            order_.append(topic.contextId);
        topics_.insert(topic.contextId, topic);
    }
    return true;
}

// The pointer refers into the map, so it must not be kept across another load.
const HelpTopic* HelpDocument::topic(int contextId) const
{
    const auto found = topics_.constFind(contextId);
    return found == topics_.constEnd() ? nullptr : &found.value();
}

QList<HelpTopic> HelpDocument::topics() const
{
    QList<HelpTopic> result;
    for (int id : order_)
        result.append(topics_.value(id));
    return result;
}

QList<HelpTopic> HelpDocument::search(const QString& keyword) const
{
    const QString key = keyword.trimmed();
    QList<HelpTopic> result;
    for (int id : order_) {
        const HelpTopic& topic = topics_[id];
        if (topic.title.contains(key, Qt::CaseInsensitive)
            || topic.plainText.contains(key, Qt::CaseInsensitive))
            result.append(topic);
    }
    return result;
}
