/*
 * Uploads recorded channels, draws them with their legend and saves the last completed recording.
 * The live plot data graph_ feeds the chart, while recording_ and recordingLabels_ are a separate
 * copy for SAVE, so resizing or recolouring the graph leaves the recording alone. The channel list
 * and sample settings are read from Scope() and App() at each call. UploadAll must have run to its
 * end once before SaveRecording has anything to write.
 */
#include "scope/ScopePanel.h"

#include "core/platform/MessageBox.h"
#include "core/shell/ControlNames.h"
#include "core/shell/FileChooser.h"
#include "core/state/AppState.h"
#include "program/files/ProgramFilesState.h"
#include "scope/ScopeChart.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeDataFile.h"
#include "tools/scope/ScopeSetup.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The lowest byte is red, then green, then blue: 0x0080FF gives rgb(255, 128, 0). The shifts bind
// tighter than the &.
QString boxStyle(uint32_t colour)
{
    return QString("background-color: rgb(%1, %2, %3);")
        .arg(colour & 0xff)
        .arg(colour >> 8 & 0xff)
        .arg(colour >> 16 & 0xff);
}

} // namespace

ScopePanel::ScopePanel(ScopeFlavour flavour, QWidget* parent)
    : QWidget(parent)
    , flavour_(flavour)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chart_ = new ScopeChart(this);
    chart_->setObjectName("DAQgraph");
    layout->addWidget(chart_, 1);

    auto* legend = new QGroupBox(" Data ", this);
    legend->setObjectName("dataFrame");
    auto* grid = new QGridLayout(legend);
    for (int row = 0; row < MaxPlotSets; ++row) {
        dataBox_[row] = new QFrame(legend);
        dataBox_[row]->setObjectName(IndexedName("dataBox", row));
        dataBox_[row]->setFixedSize(16, 12);
        dataBox_[row]->setFrameShape(QFrame::Box);
        dataBox_[row]->hide();
        dataLabel_[row] = new QLabel(legend);
        dataLabel_[row]->setObjectName(IndexedName("dataLabel", row));
        dataLabel_[row]->setTextFormat(Qt::PlainText);
        // Room for a long name is reserved up front, so that the legend does not change its width
        // with shorter texts.
        dataLabel_[row]->setMinimumWidth(dataLabel_[row]->fontMetrics().horizontalAdvance("Position Error W") + 4);
        grid->addWidget(dataBox_[row], row, 0);
        grid->addWidget(dataLabel_[row], row, 1);
    }
    // The empty row below takes the spare height and keeps the legend rows together at the top.
    grid->setRowStretch(MaxPlotSets, 1);
    layout->addWidget(legend);
}

void ScopePanel::DrawGraph()
{
    graph_.DrawMode = 2;
    chart_->draw(graph_);
}

void ScopePanel::SizeGraph(int sets, int samples)
{
    graph_.NumSets = sets;
    graph_.NumPoints = samples;
}

void ScopePanel::ShowLegend()
{
    const int count = App().ScopeSetCount;
    for (int row = 0; row < MaxPlotSets; ++row) {
        if (row < count) {
            const ScopeChannel& channel = Scope().ScopeChannels[row];
            dataLabel_[row]->setText(ChannelLegend(channel, flavour_));
            dataBox_[row]->setStyleSheet(boxStyle(channel.PenColor));
            dataBox_[row]->show();
        } else {
            dataLabel_[row]->clear();
            dataBox_[row]->hide();
        }
    }
}

void ScopePanel::HideLegendBoxes()
{
    for (QFrame* box : dataBox_)
        box->hide();
}

ScopePanel::Look ScopePanel::SavedLook() const
{
    Look look;
    look.sets = graph_.NumSets;
    look.points = graph_.NumPoints;
    // isHidden() reports the box's own state; isVisible() would be false for each box while the
    // panel itself is not shown.
    for (int row = 0; row < MaxPlotSets; ++row)
        look.boxes[row] = !dataBox_[row]->isHidden();
    return look;
}

void ScopePanel::RestoreLook(const Look& look)
{
    // Puts back the sizes and boxes without drawing; the chart follows at the next draw.
    graph_.NumSets = look.sets;
    graph_.NumPoints = look.points;
    for (int row = 0; row < MaxPlotSets; ++row)
        dataBox_[row]->setVisible(look.boxes[row]);
}

void ScopePanel::ColourAndDraw()
{
    const int count = std::min(App().ScopeSetCount, MaxPlotSets);
    for (int row = 0; row < count; ++row)
        graph_.ColorIndex[row] = Scope().ScopeChannels[row].ColorIndex;
    DrawGraph();
}

ScopePanel::UploadsEnd ScopePanel::UploadAll(UploadCopy copy, const QString& failure, const QString& title,
                                              const std::function<bool()>& stopped)
{
    const ScopeSlot& slot = Scope();
    const int count = std::min(App().ScopeSetCount, MaxPlotSets);
    // The uploads fill a copy, so that a stop halfway leaves graph_ and the recording untouched.
    PlotData next = graph_;
    next.NumSets = count;
    next.NumPoints = slot.ScopeSamples;
    next.AutoInc = 1;
    next.resetColors();
    next.BottomTitle = SampleAxisTitle(slot.ScopeRate);
    QStringList labels;
    bool anyData = false;
    for (int row = 0; row < count; ++row) {
        const ScopeChannel& channel = slot.ScopeChannels[row];
        // Plot sets are numbered from 1, channels and ColorIndex from 0.
        next.ThisSet = row + 1;
        next.ColorIndex[row] = channel.ColorIndex;
        labels << ChannelLegend(channel, flavour_);
        // The copy still holds the previous upload's values; without this a channel that fails
        // could show them as its own.
        next.emptySet(row + 1);
        const UploadEnd end = UploadChannel(channel.Operand, next, copy, stopped);
        if (end == UploadEnd::Stopped)
            return UploadsEnd::Stopped;
        // A failure is reported and the loop goes on, so one failing channel does not cost the
        // others their data.
        if (end == UploadEnd::Failed)
            MsgBox(failure, MsgButtons::Ok, MsgIcon::Information, title);
        anyData = anyData || end == UploadEnd::Uploaded;
    }
    // Reached also when no channel gave data, so the former recording is replaced in that case
    // too.
    graph_ = next;
    recorded_ = true;
    recording_ = graph_;
    recordingLabels_ = labels;
    ColourAndDraw();
    return anyData ? UploadsEnd::WithData : UploadsEnd::NoData;
}

void ScopePanel::SaveRecording(const QString& title)
{
    bool anyData = false;
    for (int set = 1; set <= recording_.NumSets; ++set)
        anyData = anyData || recording_.holdsValues(set);
    // Saving needs three things: ScopeRecorded set in the current scope slot, an upload that ran
    // to its end, and at least one set that holds values.
    if (Scope().ScopeRecorded == 0 || !recorded_ || !anyData) {
        MsgBox("Please first collect data !!!", MsgButtons::Ok, MsgIcon::Information, title);
        return;
    }
    // Scope data files (*.DAQ), in either case.
    const QString chosen =
        ChooseFile(window(), {FileRequest::Mode::Save, QStringLiteral("Application Files(*.DAQ)|*.daq *.DAQ")});
    if (chosen.isEmpty())
        return;
    const QString name = CompletedDataFileName(chosen);
    // The path is stored before the file is written, so it is kept even when the save fails.
    ProgFiles().DialogPath = name;
    if (!SaveScopeDataFile(name, recordingLabels_, recording_))
        MsgBox("Cannot save " + name + " !!!", MsgButtons::Ok, MsgIcon::Information, title);
}
