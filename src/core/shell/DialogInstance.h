#pragma once
// The one window of a window class: created on first use (its constructor
// is its load) and gone once it is closed. A window class inherits
// DialogInstance of itself, which gives it Loaded(), Get() and Fresh(); a
// window that stays alive for a moment after its unload (a deferred delete)
// calls Unloaded() there, so that it no longer counts as loaded.
#include <QPointer>

#include <utility>

template <class Window>
class DialogInstance {
public:
    static Window* Loaded() { return instance(); }
    template <class... Args>
    static Window* Get(Args&&... args)
    {
        if (!instance())
            instance() = new Window(std::forward<Args>(args)...);
        return instance();
    }
    // A fresh window: one that is open is dropped without its unload.
    template <class... Args>
    static Window* Fresh(Args&&... args)
    {
        delete instance().data();
        return Get(std::forward<Args>(args)...);
    }

protected:
    static void Unloaded() { instance() = nullptr; }

private:
    static QPointer<Window>& instance()
    {
        static QPointer<Window> window;
        return window;
    }
};
