#pragma once
// The scope's exchanges with the controller: the download and start of the
// recording program, the two record-status questions and the upload of one
// recorded channel. Each holds the line for as long as it runs.
#include "tools/scope/PlotData.h"

#include <QString>

// Downloads the recording program of the set-up and starts it in thread 3.
// No channel: "Please first select data under setup !!!" under the title,
// nothing sent; a cancelled trigger: nothing sent.
void DownloadRecProg(const QString& messageTitle = "Data Acquisition Message");
bool CheckTriggerFired();
bool CheckRecording();

// The two copies of the upload: manual tuning's also ends at a lone "?"
// after 100 polls.
enum class UploadCopy { Scope, Manual };

// Uploads "R" + operand into the graph's current set, from point 1 on; on
// failure the graph is left as it was.
bool UploadChannel(const QString& operand, PlotData& graph, UploadCopy copy = UploadCopy::Scope);
