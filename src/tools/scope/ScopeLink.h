#pragma once
// The scope's exchanges with the controller: the download and start of the
// recording program, the two record-status questions and the upload of one
// recorded channel. Each holds the line for as long as it runs.
#include "tools/scope/PlotData.h"

#include <QString>

#include <functional>

// Downloads the recording program of the set-up and starts it in thread 3.
// No channel: "Please first select data under setup !!!" under the title,
// nothing sent; a cancelled trigger: nothing sent.
void DownloadRecProg(const QString& messageTitle = "Data Acquisition Message");
// The two questions let the event loop run while they wait, so the windows
// repaint; once `stopped` holds a question ends at once, without its
// not-responding question, as not fired and not recording.
bool CheckTriggerFired();
bool CheckRecording(const std::function<bool()>& stopped = {});

// The two copies of the upload: manual tuning's also ends at a lone "?"
// after 100 polls.
enum class UploadCopy { Scope, Manual };

enum class UploadEnd { Uploaded, Failed, Stopped };

// Uploads "R" + operand into the graph's current set, from point 1 on; on
// failure and on a stop the graph is left as it was. The wait between two
// polls lets the event loop run, so the windows repaint; the upload ends at
// once, as stopped, when `stopped` holds, and as failed on a line whose loss
// the user has been told of.
UploadEnd UploadChannel(const QString& operand, PlotData& graph, UploadCopy copy = UploadCopy::Scope,
                        const std::function<bool()>& stopped = {});
