#pragma once
// The vector-move family's one registration: the updaters and loaders of
// kinds 207 (linear interpolation), 200 (circular motion) and 208 (tangent
// motion) with the kind registry, and the three dialogs with the window
// registry, under their form names, for the palette of the program window.
class KindRegistry;

void RegisterVectorMoves(KindRegistry& kinds);
