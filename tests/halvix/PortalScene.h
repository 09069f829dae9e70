// A stage with the game's own art in a page on the portal, whose requests the test answers.
#pragma once

#include <gmock/gmock.h>

#include "display/Clip.h"
#include "display/Library.h"
#include "display/Stage.h"
#include "halvix/HalvixAPI.h"
#include "hosts/headless/devices/HeadlessHost.h"
#include "platform/Format.h"

namespace marrowick::halvix {

// Scripts a conversation between HalvixAPI and a portal. The constructor describes the page to the
// fake host, initializes the API and sets its game; an API call then leaves a post in the host's
// list, and Reply answers the newest one.
inline const std::string kPortalPage = Format("http://www.{}/play", settings::PORTAL_DOMAIN);
inline const std::string kOtherPage = "http://elsewhere.example/play";

inline std::string Success(const std::string& content) { return "<reply><status>1</status>" + content + "</reply>"; }

struct PortalScene {
    explicit PortalScene(const std::string& page = kPortalPage) {
        host.device.playerType = "PlugIn";
        host.page.available = true;
        host.page.address = page;
        HalvixAPI::initialize(stage);
        HalvixAPI::setGame(77, "secret");
    }

    static const Library& Assets() {
        std::string error;
        // A local static, so the assets are read once and shared by the scenes of the whole run.
        static const auto library =
            Library::Load(Library::Folder(MARROWICK_ASSETS_DIR), error, Library::Classes::Ignored);
        return *library;
    }

    const Http::Request& LastRequest() const { return host.http.posts.back().request; }

    void Reply(const std::string& body) {
        // The handler is moved out before it runs, so it survives if it posts again, and the post
        // cannot be answered twice.
        std::exchange(host.http.posts.back().done, {})(body);
        run.Settle();
    }

    // Members are built in this order and destroyed in reverse, so the host outlives the run that
    // uses it.
    HeadlessHost host;
    GameRun run{host.AsHost()};
    Stage stage{Assets(), false};
};

}  // namespace marrowick::halvix
