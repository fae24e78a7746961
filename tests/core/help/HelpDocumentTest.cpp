/*
 * Covers loading a help page and looking things up in it. A path that cannot be opened leaves the
 * document empty, while a small page written to a temporary folder yields its contents page, its
 * topics by number and its keyword search.
 */
#include "core/help/HelpDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(HelpDocument, MissingFileGivesAnEmptyDocument)
{
    HelpDocument document;
    EXPECT_FALSE(document.load("/nonexistent/help.html"));
    EXPECT_TRUE(document.isEmpty());
    EXPECT_EQ(document.topic(10), nullptr);
}

TEST(HelpDocument, ReadsContentsTopicsAndSearchesTitlesAndText)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("help.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The number after "id-" becomes the topic's key and the heading its title. The escaped
    // ampersand is there to show that titles come back decoded.
    file.write("<html><body><div class=\"contents\" id=\"contents\"><h1>Help</h1></div>\n"
               "<div class=\"topic\" id=\"id-80\"><h2>Jog</h2><p>Moves the axes.</p></div>\n"
               "<div class=\"topic\" id=\"id-120\"><h2>Terminal &amp; log</h2><p>Type commands.</p></div>\n"
               "</body></html>");
    file.close();

    HelpDocument document;
    ASSERT_TRUE(document.load(file.fileName()));
    EXPECT_TRUE(document.contentsHtml().contains("<h1>Help</h1>"));
    ASSERT_NE(document.topic(120), nullptr);
    EXPECT_EQ(document.topic(120)->title, "Terminal & log");
    EXPECT_EQ(document.topic(81), nullptr);

    const QList<HelpTopic> byText = document.search("AXES");
    ASSERT_EQ(byText.size(), 1);
    EXPECT_EQ(byText[0].contextId, 80);
    EXPECT_EQ(document.search("terminal").size(), 1);
    // An empty keyword matches both topics, while a word found nowhere gives an empty list.
    EXPECT_EQ(document.search("").size(), 2);
    EXPECT_TRUE(document.search("zzz").isEmpty());
}

} // namespace
