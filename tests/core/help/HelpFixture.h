#pragma once
// Each help test starts with help closed, the shipped help file, and the run
// flags help reads back at their start values.
#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "core/state/AppState.h"
#include "support/FindWidget.h"
#include "support/SourceHelpFile.h"

#include <gtest/gtest.h>

class HelpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSourceHelpFile();
        HelpQuit();
        InitHelp(nullptr);
        App().ActiveFormName.clear();
        App().Offline = 0;
        App().FormHandover = 0;
    }

    void TearDown() override
    {
        HelpQuit();
        SetHelpFileOverride(QString());
    }

    // The help window on screen, found by its name.
    static HelpViewer* shownViewer()
    {
        HelpViewer* viewer = FindWidget<HelpViewer>("helpViewer");
        return viewer && viewer->isVisible() ? viewer : nullptr;
    }
};
