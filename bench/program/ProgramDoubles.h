#pragma once
// The program window and the file dialog as the program benchmarks need them:
// the window keeps the program view's text and gives fixed header texts; the
// dialog gives one name.
#include "program/files/ProgramWindowPort.h"
#include "program/model/ProgramModel.h"

class BenchWindow : public ProgramWindowPort {
public:
    BenchWindow(ProgramModel& model, QString appName, QString description)
        : appName_(std::move(appName)), description_(std::move(description))
    {
        QObject::connect(&model, &ProgramModel::programViewShown, [this, &model] {
            listShown = true;
            text = model.progEditText();
        });
    }
    void setCaption(const QString&) override {}
    QString appNameText() const override { return appName_; }
    QString descriptionText() const override { return description_; }
    void setHeaderTexts(const QString&, const QString&) override {}
    QString progEditText() const override { return text; }
    bool programListShown() const override { return listShown; }
    void showSource(const QString& source) override
    {
        listShown = false;
        text = source;
    }
    void clearTexts() override { text.clear(); }
    void resetStatementBox() override {}
    void resetCopiedImportCounters() override {}
    void closeWindow() override {}

    QString text;
    bool listShown = true;

private:
    QString appName_;
    QString description_;
};

class BenchChooser : public ProgramFileChooser {
public:
    QString saveFileName() override { return name; }
    QString openFileName() override { return name; }
    QString name;
};
