#pragma once
// Registers the teach-by-mouse window by its form name.
void RegisterTeach();
