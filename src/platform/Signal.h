// A notice with any number of listeners, called in the order in which they connected.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Mortal.h"

namespace marrowick {

// A listener goes with its owner. Listeners may connect and disconnect while the notice is being given: one that has
// left is not called, and a new one hears the next notice.
template <class... Arguments>
class Signal {
public:
    void Connect(const Mortal& owner, std::function<void(Arguments...)> callback) {
        m_listeners.push_back(std::make_unique<Listener>(Listener{&owner, owner.Pulse(), std::move(callback)}));
    }

    // Removes every listener of that owner.
    void Disconnect(const Mortal& owner) {
        for (const auto& listener : m_listeners) {
            if (listener->owner == &owner) listener->pulse.reset();
        }
    }

    void Emit(Arguments... arguments) {
        bool anyLeft = false;
        ++m_depth;
        for (size_t i = 0, count = m_listeners.size(); i < count; ++i) {
            const Listener& listener = *m_listeners[i];
            if (listener.pulse.expired()) {
                anyLeft = true;
            } else {
                listener.callback(arguments...);
            }
        }
        if (--m_depth == 0 && anyLeft) {
            std::erase_if(m_listeners, [](const auto& listener) { return listener->pulse.expired(); });
        }
    }

private:
    struct Listener {
        const Mortal* owner;
        std::weak_ptr<const void> pulse;
        std::function<void(Arguments...)> callback;
    };

    std::vector<std::unique_ptr<Listener>> m_listeners;
    int m_depth = 0;
};

}  // namespace marrowick
