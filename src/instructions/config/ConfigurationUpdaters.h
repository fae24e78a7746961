#pragma once
// The configuration family's updaters, registered by their ids.
class KindRegistry;

void RegisterConfigurationUpdaters(KindRegistry& kinds);
