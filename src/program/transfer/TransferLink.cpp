/*
 * Carries the transfer commands' requests to the open program window and reports edits in that
 * window back to them. Methods fetch the window through window() at each call, which also hooks up
 * its change signals, and test the result for null before they touch a control.
 * RegisterProgramTransfer makes the one link and binds the window's actions to its
 * ProgramTransfer.
 */
#include "program/transfer/TransferLink.h"

#include "core/shell/WindowRegistry.h"
#include "program/editor/ProgActions.h"
#include "program/editor/frmProg.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString Window = QStringLiteral("frmProg");

QPushButton* button(frmProg* window, const char* name)
{
    return window ? window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

}  // namespace

// transfer_ is built before watched_ and inputHold_ and receives this object as its
// TransferWindow, so its constructor must not call the window methods yet.
TransferLink::TransferLink(QObject* parent) : QObject(parent), transfer_(*this) {}

frmProg* TransferLink::window() const
{
    frmProg* open = frmProg::Loaded();
    // watched_ is a QPointer and turns null when its window is destroyed, so a new window is
    // hooked up even if it gets the same address, while the current one is not connected twice.
    if (open && open != watched_)
        watch(open);
    return open;
}

void TransferLink::watch(frmProg* window) const
{
    watched_ = window;
    // window() is const for its callers, but programChanged() needs a transfer_ that is not const,
    // hence the cast; the link itself must not be a const object.
    auto* self = const_cast<TransferLink*>(this);
    const auto changed = [self] { self->transfer_.programChanged(); };
    ProgramList* list = &window->list();
    // The window is the context object of these connections, so they end when it is destroyed.
    connect(list, &QAbstractItemModel::rowsInserted, window, changed);
    connect(list, &QAbstractItemModel::rowsRemoved, window, changed);
    connect(list, &QAbstractItemModel::dataChanged, window, changed);
    connect(list, &QAbstractItemModel::modelReset, window, changed);
    connect(window->appName(), &QLineEdit::textChanged, window, changed);
    connect(window->txtDesc(), &QPlainTextEdit::textChanged, window, changed);
}

bool TransferLink::windowOpen() const
{
    return window() != nullptr;
}

QStringList TransferLink::listRows() const
{
    frmProg* open = window();
    return open ? open->list().rows() : QStringList();
}

void TransferLink::selectFirstRow()
{
    frmProg* open = window();
    if (!open || open->list().count() == 0)
        return;
    ProgramList& list = open->list();
    // Clearing first leaves row 0 as the sole selected row when several were selected before.
    list.clearSelection();
    list.setSelected(0, true);
    list.setListIndex(0);
}

bool TransferLink::textViewEmpty() const
{
    frmProg* open = window();
    return !open || open->progEdit()->toPlainText().isEmpty();
}

void TransferLink::viewCode()
{
    if (window())
        RunProgAction(ProgAction::ViewCode);
}

void TransferLink::pressViewCode()
{
    if (QPushButton* code = button(window(), "btnCode"); code && code->isEnabled())
        code->click();
}

void TransferLink::showProgramView()
{
    if (frmProg* open = window())
        open->btnVwProgram_Click();
}

void TransferLink::showProgressText(const QString& text)
{
    frmProg* open = window();
    if (!open)
        return;
    QLineEdit* box = open->txtProgress();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(false);
    box->setFont(font);
    box->setText(text);
    box->show();
    box->raise();
    // repaint() paints at once instead of waiting for the event loop, which a command busy with
    // the controller may not reach soon.
    box->repaint();
}

void TransferLink::hideProgressText()
{
    if (frmProg* open = window())
        open->txtProgress()->hide();
}

void TransferLink::showProgressBar(int maximum)
{
    if (frmProg* open = window()) {
        open->ProgressBar1()->setRange(0, maximum);
        open->ProgressBar1()->setValue(0);
        open->ProgressBar1()->show();
        open->ProgressBar1()->raise();
    }
}

void TransferLink::setProgressBar(int value)
{
    if (frmProg* open = window())
        open->ProgressBar1()->setValue(value);
}

void TransferLink::hideProgressBar()
{
    if (frmProg* open = window()) {
        open->ProgressBar1()->setValue(0);
        open->ProgressBar1()->hide();
    }
}

void TransferLink::setInputEnabled(bool enabled)
{
    if (frmProg* open = window())
        open->setEnabled(enabled);
}

void TransferLink::holdInputForWait(bool hold)
{
    // The old hold ends before a new one is made, so repeated calls with true do not stack and one
    // false releases the input.
    inputHold_.reset();
    if (!hold)
        return;
    // The program window's frame, so that its close box takes the pointer.
    frmProg* open = window();
    inputHold_.emplace(open && open->parentWidget() ? open->parentWidget() : open);
}

bool TransferLink::executeEnabled() const
{
    QPushButton* execute = button(window(), "btnExe");
    return execute && execute->isEnabled();
}

void TransferLink::setExecuteEnabled(bool enabled)
{
    if (QPushButton* execute = button(window(), "btnExe"))
        execute->setEnabled(enabled);
}

void TransferLink::showTraceList(const QStringList& rows)
{
    frmProg* open = window();
    if (!open)
        return;
    QListWidget* trace = open->progCode();
    trace->clear();
    trace->addItems(rows);
    trace->show();
    trace->raise();
    trace->repaint();
}

void TransferLink::selectTraceRow(int row)
{
    frmProg* open = window();
    if (!open)
        return;
    QListWidget* trace = open->progCode();
    if (row < 0) {
        trace->clearSelection();
        return;
    }
    trace->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void TransferLink::setThreadStatus(int thread, const QString& caption)
{
    frmProg* open = window();
    if (!open)
        return;
    // The item is looked up by its object name, for instance progStatus(2) for thread 2; without
    // such an item the caption is dropped.
    if (auto* item = open->findChild<QAction*>(QStringLiteral("progStatus(%1)").arg(thread)))
        item->setText(caption);
}

void RegisterProgramTransfer()
{
    static TransferLink* link = nullptr;
    // A second call registers the commands of the same link again. The link is a child of qApp, so
    // the application object must exist before the first call.
    if (!link)
        link = new TransferLink(qApp);
    ProgramTransfer& commands = link->transfer();
    // The lambdas refer to the ProgramTransfer itself, not to the local name, so they stay valid
    // after this function returns, for as long as the link lives.
    RegisterWindowAction(Window, ProgAction::Download, [&commands] { commands.btnDownload_Click(); });
    RegisterWindowAction(Window, ProgAction::Execute, [&commands] { commands.btnExe_Click(); });
    RegisterWindowAction(Window, ProgAction::Halt, [&commands] { commands.btnHalt_Click(); });
    RegisterWindowAction(Window, ProgAction::Burn, [&commands] { commands.btnBurn_Click(); });
    RegisterWindowAction(Window, ProgAction::ProgramStatus, [&commands] { commands.btnStatus_Click(); });
    RegisterWindowAction(Window, ProgAction::Trace, [&commands] { commands.traceChosenThread(); });
}
