#pragma once
// The registration of the motion statements without a listing: the updaters
// and loaders of kinds 210 (begin), 209 (stop), 201 (abort), 212
// (incremental position), 213 (disable gearing), 204 (gearing) and 203
// (electronic CAM) with the kind registry, and their dialogs with the window
// registry for the palette.
class KindRegistry;

void RegisterMotionStatements(KindRegistry& kinds);
