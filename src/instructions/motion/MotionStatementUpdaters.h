#pragma once
// The updaters of the motion statements without a listing (begin, stop,
// abort, incremental position, gearing and its disable): each rebuilds its
// record from the statement's rows with the code its wording module makes
// of them.
#include <QString>

#include <functional>

class KindRegistry;
class ProgramModel;

// The record of a one-row statement: the row as it stands and the code
// `code` makes of it; the walk goes on after the row.
void StoreOneRow(ProgramModel& model, qint16 LinNum, qint16 kind, const std::function<QString(const QString&)>& code);

void UpdateProgMotBg(ProgramModel& model, qint16 LinNum);
void UpdateProgMotST(ProgramModel& model, qint16 LinNum);
void UpdateProgMotAB(ProgramModel& model, qint16 LinNum);
void UpdateProgMotIP(ProgramModel& model, qint16 LinNum);
void UpdateProgMotDisGR(ProgramModel& model, qint16 LinNum);
void UpdateProgMotGR(ProgramModel& model, qint16 LinNum);

// These updaters and those of the electronic CAM statements, by their ids.
void RegisterMotionStatementUpdaters(KindRegistry& kinds);
