#pragma once
// Whether one of the tool's message boxes or input boxes is open: it is then
// the modal window in front, and its event loop runs whatever is due.

bool MessageBoxOpen();
