#pragma once
// Registers the jog window by its form name, so that the toolbar's Jog
// button and the main form's "&JOG" open it.
void RegisterJog();
