// The mobile edition's rewarded videos, and the one funnel for the game's analytics events.
//
// It keeps one video of each kind loaded, and plays one on request while the game stands still. A request's callback
// is called at most once and always with true: whether the video was watched, closed early or never shown, the player
// keeps the reward. Off the mobile edition no video is loaded and no event is reported, so callers need not test the
// edition.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "com/qzr/sorvent/TesselEvent.h"
#include "platform/Signal.h"

namespace marrowick {

class Container;
class GenericMessageAnimation;

class TesselController : public Mortal {
public:
    using Callback = std::function<void(bool)>;

    static constexpr int VIDEO_HELPER = 0;
    static constexpr int VIDEO_SUCCESS = 1;

    // What stands over the game while a request waits for its answer.
    enum class Showing {
        Nothing,  // the answer has come
        Video,    // a video, and the pop-up that waits under it
        Notice,   // the notice that no video was ready
    };

    static TesselController& Instance();

    // Shows the no-advert notice when no helper video is ready. A second request replaces the waiting callback.
    void PlayHelperAd(Callback callback);
    // Falls back on PlayHelperAd when no success video is ready.
    void PlaySuccessAd(Callback callback);
    // True from the request to load until the video is unavailable or over, so not only while it is ready.
    bool IsHelperLoaded() const { return m_videos[VIDEO_HELPER].loading; }
    bool IsSuccessLoaded() const { return m_videos[VIDEO_SUCCESS].loading; }
    bool IsContinueMessageDisplayed() const { return m_continueMessage; }

    void ReportGameEvent(std::string_view name);
    // One event, named "<name>-<valueName>-<value>".
    void ReportGameEventWithValue(std::string_view name, std::string_view valueName, int value);

    // The no-advert notice, and the pop-up that waits under a video. The button of each answers the waiting callback.
    void ShowGenericMessage();
    void ShowContinueMessage();

    // Given as each is shown, and as the answer comes, before the callback is called with it.
    Signal<Showing> showing;

private:
    struct Video {
        bool loading = false;
        std::string filter;  // the name under which it is shown; empty until it is ready
    };

    void SetUp();
    void Listen(int kind);
    void StartPoll(int kind);
    void Load(int kind);
    // False, and nothing is played, when that kind's video is not ready.
    bool Play(int kind);
    void Dismissed(int kind);
    void Complete(int kind, bool granted);
    GenericMessageAnimation& ShowMessage(Container& parent, std::string_view text, Showing what);
    void Answer();

    com::qzr::sorvent::TesselEventTarget m_eventTarget;
    std::array<Video, 2> m_videos;  // by kind
    Callback m_callbackFunction;
    Ref<GenericMessageAnimation> m_continueMessage;
};

}  // namespace marrowick
