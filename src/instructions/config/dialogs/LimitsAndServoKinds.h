#pragma once
// The kinds of the palette's " System Limits" and " Servo Settings" groups:
// loaders and updaters by their ids, and the dialogs by their form names.
class KindRegistry;

void RegisterLimitsAndServo(KindRegistry& kinds);
