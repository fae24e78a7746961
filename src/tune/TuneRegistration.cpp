/*
 * Ties each tuning form's name to its Show function, so that OpenWindow can open it by name.
 */
#include "tune/TuneRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "tune/frmTune.h"
#include "tune/frmTuneGen.h"
#include "tune/frmTuneManual.h"

void RegisterTuning()
{
    RegisterWindow("frmTune", &frmTune::Show);
    RegisterWindow("frmTuneGen", &frmTuneGen::Show);
    RegisterWindow("frmTuneManual", &frmTuneManual::Show);
}
