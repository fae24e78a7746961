#pragma once
// The help file: one HTML file that holds a contents page and one topic per
// help context id. The contents page is <div class="contents" id="contents">,
// each topic <div class="topic" id="id-<n>"> with its title in the first <h2>;
// the divs hold no nested divs. Links "#id-<n>" lead from topic to topic.
#include <QList>
#include <QMap>
#include <QString>

struct HelpTopic {
    int contextId = 0;
    QString title;
    QString html;
    QString plainText;
};

class HelpDocument {
public:
    // Reads the file; false (and an empty document) when it cannot be read.
    bool load(const QString& path);

    bool isEmpty() const { return topics_.isEmpty() && contentsHtml_.isEmpty(); }
    QString contentsHtml() const { return contentsHtml_; }
    // The topic of the context id, or nullptr when the file has none.
    const HelpTopic* topic(int contextId) const;
    // All topics in the order of the file.
    QList<HelpTopic> topics() const;
    // Topics whose title or text holds the keyword (any case); all for "".
    QList<HelpTopic> search(const QString& keyword) const;

private:
    QString contentsHtml_;
    QList<int> order_;
    QMap<int, HelpTopic> topics_;
};
