#pragma once
// The two-letter source statement's registration: kind 501's loader and
// updater, the window "frmProg2Let" for the palette and View Code, and its
// public Cmdlis_Click.
#include <QString>

class KindRegistry;
class ProgramModel;

// The loader: the opened detail row's line in the dialog, reopened fresh.
void LoadProg2Let(ProgramModel& model, const QString& Temp);

void RegisterTwoLetterSource(KindRegistry& kinds);
