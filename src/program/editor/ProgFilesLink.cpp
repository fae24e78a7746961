/*
 * Registers the window's file procedures and gives ProgramFiles access to the window's texts,
 * views and caption. Control runs in a loop: a menu or button runs a name, the registry calls
 * files_, and files_ comes back to this object through ProgramWindowPort. Header and source texts
 * have CRLF line ends on the file side and LF in the boxes, and are converted on the way. The
 * handlers capture this object, so the destructor replaces them with empty ones.
 */
#include "program/editor/ProgFilesLink.h"

#include "core/shell/WindowRegistry.h"
#include "program/editor/ProgActions.h"
#include "program/editor/frmProg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QString Window = QStringLiteral("frmProg");
const QLatin1String CRLF("\r\n");
const QLatin1String LF("\n");

// Must hold each name the constructor registers; one left out would keep a handler pointing to a
// destroyed object.
const QLatin1String Commands[] = {ProgAction::New, ProgAction::Open, ProgAction::Save, ProgAction::SaveAs,
                                  ProgAction::Done, ProgAction::ViewCode};

}  // namespace

// files_ is given chooser_, so chooser_ must stay declared before it in the class.
ProgFilesLink::ProgFilesLink(frmProg& window)
    : window_(window), chooser_(&window), files_(window.model(), *this, chooser_)
{
    RegisterWindowAction(Window, ProgAction::New, [this] { files_.btnNew_Click(); });
    RegisterWindowAction(Window, ProgAction::Open, [this] { files_.btnOpen_Click(); });
    RegisterWindowAction(Window, ProgAction::Save, [this] { files_.btnSave_Click(); });
    RegisterWindowAction(Window, ProgAction::SaveAs, [this] { files_.btnSaveAs_Click(); });
    RegisterWindowAction(Window, ProgAction::Done, [this] { files_.btnCancel_Click(); });
    RegisterWindowAction(Window, ProgAction::ViewCode, [this] { files_.viewCode(); });
}

ProgFilesLink::~ProgFilesLink()
{
    for (QLatin1String command : Commands)
        RegisterWindowAction(Window, command, {});
}

void ProgFilesLink::setCaption(const QString& caption)
{
    window_.setWindowTitle(caption);
}

QString ProgFilesLink::appNameText() const
{
    return window_.appName()->text();
}

QString ProgFilesLink::descriptionText() const
{
    // Text from the box has plain LF, so "a\nb" leaves as "a\r\nb".
    return window_.txtDesc()->toPlainText().replace(LF, CRLF);
}

void ProgFilesLink::setHeaderTexts(const QString& appName, const QString& description)
{
    window_.appName()->setText(appName);
    window_.txtDesc()->setPlainText(QString(description).replace(CRLF, LF));
}

QString ProgFilesLink::progEditText() const
{
    return window_.progEdit()->toPlainText();
}

bool ProgFilesLink::programListShown() const
{
    // btnCode is enabled while the list is shown and disabled by showSource; a button that is not
    // found counts as list not shown.
    const auto* code = window_.findChild<QPushButton*>(QStringLiteral("btnCode"));
    return code && code->isEnabled();
}

void ProgFilesLink::showSource(const QString& source)
{
    window_.progEdit()->setPlainText(QString(source).replace(CRLF, LF));
    if (auto* prog = window_.findChild<QPushButton*>(QStringLiteral("btnProg")))
        prog->setEnabled(true);
    if (auto* code = window_.findChild<QPushButton*>(QStringLiteral("btnCode")))
        code->setEnabled(false);
    window_.setCodeViewShown(-1);
    for (const char* name : {"mylist", "HScroll1"})
        if (QWidget* widget = window_.findChild<QWidget*>(QString::fromLatin1(name)))
            widget->hide();
}

void ProgFilesLink::clearTexts()
{
    window_.progEdit()->clear();
    window_.progCode()->clear();
}

void ProgFilesLink::resetStatementBox()
{
    window_.progEdit1()->hide();
    window_.Label4()->setText(QStringLiteral("&Description:"));
    window_.Label3()->setText(QStringLiteral("Application &Name:"));
}

void ProgFilesLink::resetCopiedImportCounters()
{
    ClipState& clip = window_.editing().clip();
    clip.ModCopiedCount = 0;
    clip.PrgCopiedCount = 0;
}

void ProgFilesLink::closeWindow()
{
    window_.Unload();
}
