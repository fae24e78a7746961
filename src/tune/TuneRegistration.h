#pragma once
// Registers the tuning chooser and the two tuning windows by their form names.
void RegisterTuning();
