// A stage with a library of its own, written in the test. It has the real fonts and one sprite, "box", 20 × 10.
#pragma once

#include "display/Clip.h"
#include "display/Library.h"
#include "display/Stage.h"
#include "hosts/headless/devices/HeadlessHost.h"
#include "platform/GameRun.h"

namespace marrowick {

struct Scene {
    explicit Scene(const std::string& clips) : library(Load(clips)) {}

    static std::unique_ptr<Library> Load(const std::string& clips) {
        std::string error;
        // The library asks for its files by name. Two are answered from here, and the rest, such
        // as the fonts, come from the assets folder.
        return Library::Load(
            [&](std::string_view file) -> std::optional<std::string> {
                if (file == "clips.xml") return "<library><clips>" + clips + "</clips></library>";
                if (file != "sprites.json") return Library::Folder(MARROWICK_ASSETS_DIR)(file);
                return R"({"pages":[{"file":"p","width":64,"height":64}],"sprites":{"box":[0,0,0,40,20,-10,-5,20,10]}})";
            },
            error);
    }

    // The reference is good while the clip stays on the stage; once removed, the clip may be gone
    // after the next Settle.
    Clip& Show(std::string_view clip) { return stage.AddChild(Create(clip)); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            stage.AdvanceFrame();
            // Ends the tick, which releases what was removed during the frame.
            run.Settle();
        }
    }

    void Click(Vector2 point) {
        stage.PressPointer(point);
        stage.ReleasePointer(point);
    }

    // The order matters: the run uses the host and the stage uses the library, so each is built
    // after what it needs and destroyed before it.
    HeadlessHost host;
    std::unique_ptr<Library> library;
    GameRun run{host.AsHost()};
    Stage stage{*library, false};
};

}  // namespace marrowick
