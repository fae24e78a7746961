#pragma once
// What the core gives the features before the start-up runs: the main frame
// as the tool's Frame, and the offline chooser under its form name
// "frmCommErr" for the windows that hand over to it.
void RegisterCore();
