/*
 * Builds the help window from a topic list, a keyword box and a text pane, all fed from one
 * HelpDocument. Topic links, list clicks and Enter in the box end in showTopic, which falls back
 * to the contents page, and that in turn to a message when the document is empty. setHelpFile has
 * to run before a topic is asked for, since the document starts out empty.
 */
#include "core/help/HelpViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , text_(new QTextBrowser)
    , keyword_(new QLineEdit)
    , topicList_(new QListWidget)
{
    setObjectName("helpViewer");
    setWindowTitle("Kestrane VXL Help");
    resize(760, 520);

    auto* contents = new QPushButton("&Contents");
    contents->setObjectName("helpContents");
    keyword_->setObjectName("helpKeyword");
    keyword_->setPlaceholderText("Type a keyword");
    topicList_->setObjectName("helpTopics");
    text_->setObjectName("helpText");
    // The browser must not follow links itself; it still emits anchorClicked, and openLink turns
    // the link into a topic.
    text_->setOpenLinks(false);

    auto* searchLabel = new QLabel("&Search:");
    searchLabel->setBuddy(keyword_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addSpacing(12);
    bar->addWidget(searchLabel);
    bar->addWidget(keyword_, 1);

    auto* splitter = new QSplitter;
    splitter->addWidget(topicList_);
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(text_, &QTextBrowser::anchorClicked, this, &HelpViewer::openLink);
    connect(keyword_, &QLineEdit::textChanged, this, &HelpViewer::fillTopicList);
    // Enter opens the first match in file order and does nothing when the list is empty.
    connect(keyword_, &QLineEdit::returnPressed, this, [this] {
        if (topicList_->count() > 0)
            showTopic(topicList_->item(0)->data(Qt::UserRole).toInt());
    });
    connect(topicList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        showTopic(item->data(Qt::UserRole).toInt());
    });
    connect(topicList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        showTopic(item->data(Qt::UserRole).toInt());
    });
}

void HelpViewer::setHelpFile(const QString& path)
{
    // An empty document is loaded again even for the same path, so a help file that appears later
    // is picked up the next time help opens.
    if (path == path_ && !document_.isEmpty())
        return;
    path_ = path;
    document_.load(path);
    fillTopicList(keyword_->text());
}

void HelpViewer::showTopic(int contextId)
{
    const HelpTopic* topic = document_.topic(contextId);
    if (!topic) {
        showContents();
        return;
    }
    current_ = contextId;
    text_->setHtml(topic->html);
}

void HelpViewer::showContents()
{
    current_ = 0;
    if (document_.isEmpty())
        showMissingFile();
    else
        text_->setHtml(document_.contentsHtml());
}

void HelpViewer::startSearch()
{
    // Clearing a box that is already empty emits no textChanged, so the list is also filled
    // directly.
    keyword_->clear();
    fillTopicList(QString());
    keyword_->setFocus();
}

QString HelpViewer::shownText() const
{
    return text_->toPlainText();
}

void HelpViewer::openLink(const QUrl& link)
{
    // A link to "#id-2310" has the fragment "id-2310"; without its first three characters it gives
    // topic 2310. A link without that prefix leads to the contents page.
    const QString anchor = link.fragment();
    if (anchor.startsWith("id-"))
        showTopic(anchor.mid(3).toInt());
    else
        showContents();
}

void HelpViewer::fillTopicList(const QString& keyword)
{
    topicList_->clear();
    for (const HelpTopic& topic : document_.search(keyword)) {
        auto* item = new QListWidgetItem(topic.title, topicList_);
        item->setData(Qt::UserRole, topic.contextId);
    }
}

void HelpViewer::showMissingFile()
{
    text_->setPlainText("The help file " + path_ + " could not be read.");
}
