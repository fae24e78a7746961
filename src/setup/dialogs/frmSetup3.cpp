#include "setup/dialogs/frmSetup3.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Twips.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetup.h"
#include "setup/AxisSetupRules.h"
#include "setup/SetupPagesState.h"
#include "setup/SetupStream.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmSetup1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

QWidget* frmSetup3::Open(int axis)
{
    frmSetup3* page = Get();
    page->axis_ = axis;
    CenterForm(page);
    page->title_->setText(QStringLiteral("AXIS ") + QChar("XYZW"[axis]));
    const OptionalNumber ks = AxisSetup().AxisKS[axis];
    const int start = ks && *ks >= 1 ? int(Basic::RoundHalfEven(*ks)) : 2;
    page->txtSmooth_->setText(QString::number(start));
    BringToFront(page);
    return page;
}

frmSetup3::frmSetup3()
    : CoreDialog("frmSetup3", SetupWindowParent())
{
    setWindowTitle("Online Setup - Stepper");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(6300), TwipsToPixels(1860));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(" Smoothness ", this);
    auto* inside = new QVBoxLayout(frame);
    title_ = new QLabel("AXIS X", frame);
    title_->setObjectName("title");
    inside->addWidget(title_);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("LOW", frame));
    smooth_ = new QScrollBar(Qt::Horizontal, frame);
    smooth_->setObjectName("smooth");
    smooth_->setRange(1, 16);
    smooth_->setSingleStep(1);
    smooth_->setPageStep(2);
    smooth_->setValue(2);
    row->addWidget(smooth_, 1);
    row->addWidget(new QLabel("HIGH", frame));
    txtSmooth_ = new QLineEdit(frame);
    txtSmooth_->setObjectName("txtSmooth");
    txtSmooth_->setFixedWidth(40);
    row->addWidget(txtSmooth_);
    inside->addLayout(row);
    layout->addWidget(frame);
    connect(smooth_, &QScrollBar::valueChanged, this, [this](int value) { txtSmooth_->setText(QString::number(value)); });
    connect(txtSmooth_, &QLineEdit::textChanged, this, &frmSetup3::txtSmooth_Change);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) { return AddButton(this, buttons, name, caption); };
    connect(button("btnDone", "DO&NE"), &QPushButton::clicked, this, &frmSetup3::btnDone_Click);
    connect(button("btnCancel", "&CANCEL"), &QPushButton::clicked, this, &QWidget::close);
    connect(button("btnHelp", "&HELP"), &QPushButton::clicked, this, [] { HelpContext(2200); });
    layout->addLayout(buttons);
}

void frmSetup3::txtSmooth_Change()
{
    const double value = Basic::Val(txtSmooth_->text());
    if (value < 1 || value > 16) {
        MsgBox("Smoothness out of range [1-16] !!!", MsgButtons::Ok, MsgIcon::Information, "Stepper Setup Message");
        // The bar's value goes back into the box from within this handler.
        const QSignalBlocker quiet(txtSmooth_);
        txtSmooth_->setText(QString::number(smooth_->value()));
        return;
    }
    const QSignalBlocker quiet(smooth_);
    smooth_->setValue(int(Basic::RoundHalfEven(value)));
}

void frmSetup3::btnDone_Click()
{
    if (sending_)
        return;
    const int a = axis_;
    const int value = smooth_->value();
    AxisSetupTable& t = AxisSetup();
    t.AxisMotorType[a] = 2;
    ClearOtherKindSettings(a, false);
    t.AxisKS[a] = value;
    sending_ = true;
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(true);
    const QString command = QStringLiteral("KS") + QChar("XYZW"[a]) + "=" + QString::number(value);
    const SetupStreamResult sent = SendSetupCommands({command}, SetupPages().timing);
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(false);
    sending_ = false;
    if (sent.end != SetupStreamEnd::Accepted)
        MsgBox(SetupStreamMessage(sent), MsgButtons::Ok, MsgIcon::Exclamation, "Setup Message");
    done_ = true;
    App().FormHandover = -1;
    close();
    if (frmSetup1* page = frmSetup1::Loaded())
        page->pageDone(a, 2);
}

void frmSetup3::closeEvent(QCloseEvent* event)
{
    if (sending_) {
        event->ignore();
        return;
    }
    SignalPageUnload(done_);
    Unloaded();
    event->accept();
}
