#pragma once
// The axis-move family's one registration: the updaters and loaders of kinds
// 205 (home), 211 (motion parameters), 202 (contour mode) and 206 (single
// axis move) with the kind registry, and their dialogs with the window
// registry, under their form names, for the palette of the program window.
class KindRegistry;

void RegisterAxisMoves(KindRegistry& kinds);
