#pragma once
// Acts on a modal box shown for real (no ScriptedMessages alive), once it is up.
#include <functional>

class QWidget;

// From the event loop of the box, runs `act` on the modal widget as soon as
// one is shown; a timer polls for it every 5 ms.
void WhenModalShows(std::function<void(QWidget*)> act);
