#pragma once
// The configuration family's kinds: loaders and updaters by their ids, and
// the palette's dialogs by their form names.
class KindRegistry;

void RegisterConfiguration(KindRegistry& kinds);
