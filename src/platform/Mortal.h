// References and callbacks that notice when their object is gone.
#pragma once

#include <memory>
#include <utility>

namespace marrowick {

// The base of whatever may be destroyed while something still refers to it. Usable from its first constructor on.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    // Expires with this object.
    std::weak_ptr<const void> Pulse() const {
        if (!m_pulse) m_pulse = std::make_shared<char>();
        return m_pulse;
    }

    // The callback, made to do nothing once this object is gone. For replies and timers: `Guarded([this] { ... })`.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [pulse = Pulse(), callback = std::move(callback)](auto&&... arguments) {
            if (!pulse.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    ~Mortal() = default;

private:
    mutable std::shared_ptr<const void> m_pulse;
};

// A pointer to a Mortal that does not own it and turns null when it is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object), m_pulse(object ? object->Pulse() : std::weak_ptr<const void>()) {}

    T* Get() const { return m_pulse.expired() ? nullptr : m_object; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_pulse;
};

}  // namespace marrowick
