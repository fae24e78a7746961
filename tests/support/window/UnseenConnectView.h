#pragma once
// A connect sequence needs somewhere to show its progress; tests that only
// look at what it reads into the set-up table give it this.
#include "core/ConnectSequence.h"

class UnseenConnectView : public ConnectView {
public:
    void ShowProgress(const QString&) override {}
    void SetButtonsVisible(bool) override {}
    void ShowMainForm() override {}
    void SetTitleLine(const QString&) override {}
    void HideStartup() override {}
};
