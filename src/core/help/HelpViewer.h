#pragma once
// The help window: shows one topic of the help file at a time, the contents
// page, and a keyword search over the topics.
#include "core/help/HelpDocument.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the help file when it is not the one already shown.
    void setHelpFile(const QString& path);
    QString helpFile() const { return path_; }

    // Shows the topic; a context id without a topic shows the contents page.
    void showTopic(int contextId);
    void showContents();
    // Empties the keyword box and puts the cursor in it.
    void startSearch();

    // The context id of the topic shown; 0 while the contents page is shown.
    int currentTopic() const { return current_; }
    // The text on screen.
    QString shownText() const;

private:
    void openLink(const QUrl& link);
    void fillTopicList(const QString& keyword);
    void showMissingFile();

    QString path_;
    HelpDocument document_;
    int current_ = 0;
    QTextBrowser* text_;
    QLineEdit* keyword_;
    QListWidget* topicList_;
};
