// The frames of a clip side by side, each with its number and label.
#pragma once

#include <optional>
#include <string>

#include "hosts/desktop/common/CommandLine.h"
#include "hosts/desktop/common/Photographer.h"

namespace marrowick {

class Library;

struct FilmStripOptions {
    struct Frames {
        int first = 1;
        int last = 1;
        int step = 0;  // 0 for as many as make a strip of handy length
    };

    void AddTo(CommandLine& commandLine);

    std::optional<std::string> label;
    std::optional<Frames> frames;
    std::optional<double> zoom;
    bool onTerrain = false;
};

// The clip's own timeline is stepped by hand, past its stops and loops, while those of its children play.
SdlSurface DrawFilmStrip(const Library& library, Photographer& photographer, std::string_view clipName,
                         const FilmStripOptions& options);

}  // namespace marrowick
