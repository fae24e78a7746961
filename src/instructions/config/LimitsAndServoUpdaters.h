#pragma once
// The updaters of the limit and servo statements, by their ids.
class KindRegistry;

void RegisterLimitsAndServoUpdaters(KindRegistry& kinds);
