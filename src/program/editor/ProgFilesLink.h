#pragma once
// Joins the program window to the program file commands: the window side of
// ProgramWindowPort over frmProg's controls, the file dialog, and the File
// commands registered under their names (ProgActions.h) for as long as the
// window is open, so that the menus, "DO&NE", Edit > Delete and the toolbar's
// Save and Open reach them.
#include "program/files/ProgramFiles.h"
#include "program/editor/ProgramFileDialog.h"

class frmProg;

class ProgFilesLink : public ProgramWindowPort {
public:
    explicit ProgFilesLink(frmProg& window);
    ~ProgFilesLink() override;
    ProgFilesLink(const ProgFilesLink&) = delete;
    ProgFilesLink& operator=(const ProgFilesLink&) = delete;

    ProgramFiles& files() { return files_; }

    void setCaption(const QString& caption) override;
    QString appNameText() const override;
    QString descriptionText() const override;
    void setHeaderTexts(const QString& appName, const QString& description) override;
    QString progEditText() const override;
    bool programListShown() const override;
    void showSource(const QString& source) override;
    void clearTexts() override;
    void resetStatementBox() override;
    void resetCopiedImportCounters() override;
    void closeWindow() override;

private:
    frmProg& window_;
    ProgramFileDialog chooser_;
    ProgramFiles files_;
};
