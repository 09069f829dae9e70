// One run of the game, from its start to its end: the host, the notices and timers, the random numbers, and
// everything that the game keeps in singletons and statics. Ending the run destroys the singletons and restores the
// statics, so a process can play the game many times over. There is one run at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Host.h"
#include "platform/Signal.h"

namespace marrowick {

class GameRun {
public:
    explicit GameRun(const Host& runHost);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    static GameRun& Current() { return *sm_current; }

    // The run's one T, built on first use; `Instance()` of a singleton returns this. `setUp` runs once the object can
    // be reached, so it may call code that asks for the singleton again.
    template <class T>
    static T& Singleton(void (T::*setUp)() = nullptr) {
        T*& instance = sm_singleton<T>;
        if (!instance) {
            auto object = std::make_shared<T>();
            instance = object.get();
            Current().m_singletons.push_back(std::move(object));
            Current().m_restorers.emplace_back([] { sm_singleton<T> = nullptr; });
            if (setUp) (instance->*setUp)();
        }
        return *instance;
    }

    // Uniform in [0, 1), and the same sequence for the same seed in every host.
    double Random();

    // Calls back before the next frame.
    void Post(std::function<void()> callback) { After(0, std::move(callback)); }
    // Calls back once, before the first frame that comes at least that much later on the millisecond clock.
    void After(std::int64_t milliseconds, std::function<void()> callback);
    // Runs the callbacks that are due, oldest first. Those that they post wait for the next call.
    void DeliverCallbacks();

    // Keeps an object alive until the current tick or event is over.
    void KeepUntilSettled(std::shared_ptr<void> object) { m_kept.push_back(std::move(object)); }
    // Ends a tick or an event.
    void Settle();

    // Registers what undoes a static at the end of every run.
    static void AddStatic(std::function<void()> restore);

    const Host host;
    Signal<> frame;              // once in every displayed frame, after the timelines have advanced
    Signal<> settled;            // a tick or an event is over
    Signal<bool> activeChanged;  // the app has come to the front (true) or left it

private:
    struct Timer {
        std::int64_t due;
        std::function<void()> callback;
    };

    static inline GameRun* sm_current = nullptr;
    template <class T>
    static inline T* sm_singleton = nullptr;

    std::uint64_t m_randomState;
    std::vector<Timer> m_timers;
    std::vector<Timer> m_due;  // those being delivered
    std::vector<std::shared_ptr<void>> m_kept;
    std::vector<std::shared_ptr<void>> m_singletons;
    std::vector<std::function<void()>> m_restorers;
};

inline const Host& CurrentHost() { return GameRun::Current().host; }

// A static variable that has its initial value again when the next run starts:
// `static inline RunStatic<bool> blockSaving{false};`
template <class T>
class RunStatic {
public:
    RunStatic() : RunStatic(T()) {}
    explicit RunStatic(T initial) : m_value(initial) {
        GameRun::AddStatic([this, initial] { m_value = initial; });
    }
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    RunStatic& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }
    operator const T&() const { return m_value; }
    T& Value() { return m_value; }
    const T& operator->() const { return m_value; }

private:
    T m_value;
};

// The time between one call and the next on the millisecond clock, for what steps on every displayed frame.
class Stopwatch {
public:
    // Seconds since the last call, or since construction.
    double Lap() {
        const std::int64_t before = std::exchange(m_last, CurrentHost().clock.Milliseconds());
        return static_cast<double>(m_last - before) * 0.001;
    }

private:
    std::int64_t m_last = CurrentHost().clock.Milliseconds();
};

}  // namespace marrowick
