#pragma once
// Registers the set-up windows by form name and the configure page's file
// commands that the toolbar's Save and Open run.
void RegisterSetup();
