/*
 * Ties window names to help topic numbers and checks both sides. A parameterized table pins chosen
 * names to their id and toolbar mark, and a second test holds the full window and control tables
 * against the help file. That test first gathers the names under each id, then looks for one topic
 * and one contents link per id. A new table entry therefore needs a matching topic that names it.
 */
#include "core/help/HelpContextIds.h"
#include "core/help/HelpDocument.h"
#include "support/SourceHelpFile.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct IdCase {
    const char* form;
    int id;
    bool toolbar;
};

class HelpIdTable : public ::testing::TestWithParam<IdCase> {};

TEST_P(HelpIdTable, GivesTheWindowsIdAndToolbarMark)
{
    EXPECT_EQ(HelpContextId(GetParam().form), GetParam().id);
    EXPECT_EQ(OpensHelpFromToolbar(GetParam().form), GetParam().toolbar);
}

// An id of 0 means the window has no topic, and unknown or empty names get it too. "FRMPROG" gives
// 0 although "frmProg" gives 1690, so the lookup is case-sensitive. An id may be shared while the
// toolbar mark differs, as 1520 is by frmWait and frmWaitJS.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpIdTable,
    ::testing::Values(IdCase{"startup", 10, false}, IdCase{"frmMain", 2310, false},
                      IdCase{"frmCommErr", 100, true}, IdCase{"frmProg", 1690, true},
                      IdCase{"frmSerial", 1930, false}, IdCase{"frmEditor", 130, false},
                      IdCase{"frmTerminal", 120, false}, IdCase{"frmProgCfgEIO", 130, false},
                      IdCase{"frmProgCfgOP", 110, true}, IdCase{"frmProgIOOP", 110, true},
                      IdCase{"frmWait", 1520, false}, IdCase{"frmWaitJS", 1520, true},
                      IdCase{"printMsg", 2050, false}, IdCase{"frmProgFlowJPBasic", 2050, true},
                      IdCase{"frmOffSetup", 20, true}, IdCase{"frmDisplay", 30, true},
                      IdCase{"MDIForm1", 0, false}, IdCase{"frmProgFind", 0, false},
                      IdCase{"editTeach", 0, false}, IdCase{"frmProgCfgSDOP", 0, false},
                      IdCase{"FRMPROG", 0, false}, IdCase{"", 0, false}));

TEST(HelpFileTopics, EveryContextIdHasATopicNamingEachWindowThatUsesIt)
{
    HelpDocument document;
    ASSERT_TRUE(document.load(SourceHelpFilePath()));

    // Each topic names the windows, and the controls with a topic of their own, that open it.
    QMap<int, QStringList> windowsOfId;
    for (const HelpWindowEntry& entry : HelpWindowTable())
        windowsOfId[entry.contextId].append(entry.formName);
    for (const HelpControlEntry& entry : HelpControlTable())
        windowsOfId[entry.contextId] << entry.formName << entry.controlName;

    // The loop below finds a topic for each id, so equal counts also mean the file holds no topic
    // that neither table uses.
    EXPECT_EQ(document.topics().size(), windowsOfId.size());
    for (auto it = windowsOfId.cbegin(); it != windowsOfId.cend(); ++it) {
        const HelpTopic* topic = document.topic(it.key());
        ASSERT_NE(topic, nullptr) << "no topic for id " << it.key();
        EXPECT_FALSE(topic->title.isEmpty());
        for (const QString& form : it.value())
            EXPECT_TRUE(topic->plainText.contains(form))
                << "topic " << it.key() << " does not name " << form.toStdString();
        EXPECT_TRUE(document.contentsHtml().contains(QString("href=\"#id-%1\"").arg(it.key())))
            << "contents page lacks id " << it.key();
    }
}

} // namespace
