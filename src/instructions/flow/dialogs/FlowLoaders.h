#pragma once
// The loaders of the program-flow statements: each fills its dialog from the
// row the editor reopens (see ReopenDialog).
#include <QString>

class ProgramModel;

void LoadProgFlowLabel(ProgramModel& model, const QString& Temp);
void LoadProgFlowJP(ProgramModel& model, const QString& Temp);
void LoadProgFlowJPBasic(ProgramModel& model, const QString& Temp);
void LoadProgFlowSub(ProgramModel& model, const QString& Temp);
void LoadProgFlowEn(ProgramModel& model, const QString& Temp);
void LoadProgFlowRP(ProgramModel& model, const QString& Temp);
void LoadProgFlowII(ProgramModel& model, const QString& Temp);
void LoadProgFlowWT(ProgramModel& model, const QString& Temp);
void LoadProgFlowXQ(ProgramModel& model, const QString& Temp);
void LoadProgFlowHX(ProgramModel& model, const QString& Temp);
void LoadProgFlowZS(ProgramModel& model, const QString& Temp);
