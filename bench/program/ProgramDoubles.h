#pragma once
// The program window and the file dialog as the program benchmarks need them:
// the window shows the program view's text (asked of the model, as the
// window's box holds a copy of its own and not the model's text) and gives
// fixed header texts; the dialog gives one name.
#include "program/files/ProgramWindowPort.h"
#include "program/model/ProgramModel.h"

class BenchWindow : public ProgramWindowPort {
public:
    BenchWindow(ProgramModel& model, QString appName, QString description)
        : model_(model), appName_(std::move(appName)), description_(std::move(description))
    {
        QObject::connect(&model, &ProgramModel::programViewShown, [this] { listShown = true; });
    }
    void setCaption(const QString&) override {}
    QString appNameText() const override { return appName_; }
    QString descriptionText() const override { return description_; }
    void setHeaderTexts(const QString&, const QString&) override {}
    QString progEditText() const override { return listShown ? model_.progEditText() : source; }
    bool programListShown() const override { return listShown; }
    void showSource(const QString& text) override
    {
        listShown = false;
        source = text;
    }
    void clearTexts() override { source.clear(); }
    void resetStatementBox() override {}
    void resetCopiedImportCounters() override {}
    void closeWindow() override {}

    QString source;
    bool listShown = true;

private:
    ProgramModel& model_;
    QString appName_;
    QString description_;
};

class BenchChooser : public ProgramFileChooser {
public:
    QString saveFileName() override { return name; }
    QString openFileName() override { return name; }
    QString name;
};
