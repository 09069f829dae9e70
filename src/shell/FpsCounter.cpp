// An overlay for diagnosis: place the clip and make it visible to see the frames per second.
#include "display/Clip.h"
#include "display/TextField.h"
#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

class FpsCounter : public Clip {
public:
    explicit FpsCounter(const Blueprint& blueprint) : Clip(blueprint) {
        SetVisible(false);
        SetEnabled(false);
        SetInteractive(false);
        EveryFrame([this] { Count(); });
    }

private:
    void Count() {
        ++m_frames;
        const std::int64_t elapsed = CurrentHost().clock.Milliseconds() - m_lastReport;
        if (elapsed < 1000) return;
        m_fps.SetText(Format("FPS: {}", ToInt(m_frames * 1000.0 / static_cast<double>(elapsed) + 0.5)));
        m_lastReport += elapsed;
        m_frames = 0;
    }

    TextField& m_fps = Child<TextField>("fps");
    int m_frames = 0;
    std::int64_t m_lastReport = CurrentHost().clock.Milliseconds();
};

const Behaviour<FpsCounter> kFpsCounter("FpsCounter");

}  // namespace
}  // namespace marrowick
