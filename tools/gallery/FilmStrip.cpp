/*
 * Draws chosen frames of one clip into a single picture, cell by cell. ChooseFrames settles the
 * range and the step, and MeasureMotion plays them once to find the area that the clip covers.
 * From that area come the zoom, the size of a cell and the grid. A second Studio then plays the
 * same frames, and each picture is copied to its place in the strip. Both passes go through
 * StepThrough, so that what is measured is also what is drawn.
 */
#include "FilmStrip.h"

#include <cmath>

#include "Studio.h"
#include "display/Clip.h"
#include "display/Library.h"
#include "display/Sprite.h"
#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"

namespace marrowick {

namespace {

using Frames = FilmStripOptions::Frames;

// A range may go far beyond the clip's length, as StepThrough wraps round.
constexpr int kLastFrame = 10000;
constexpr int kUsualCells = 24;
constexpr int kStripWidth = 2000;
constexpr int kGap = 2;
constexpr double kMargin = 6;           // stage units
constexpr double kUsualCellSize = 240;  // pixels
constexpr double kLargestZoom = 16;
constexpr Vector2 kRoadside{400, 330};  // where the terrain shows both grass and road
// All that a screen can show of a clip, whether its origin is the stage's corner or its centre.
constexpr Rect kReach{-Stage::kWidest / 2.0, -Stage::kHeight / 2.0, Stage::kWidest + Stage::kWidth / 2.0,
                      Stage::kHeight * 1.5};

// "7" gives frame 7 alone, and "5-20:5" gives 5, 10, 15 and 20. The last frame may not come before
// the first, so there is at least one cell. A step that is left out stays 0, for ChooseFrames to
// fill in.
std::optional<Frames> ReadFrames(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, "-:");
    Frames frames;
    if (parts.empty() || parts.size() > 3 || !ReadInteger(parts[0], frames.first, 1, kLastFrame)) return std::nullopt;
    frames.last = frames.first;
    if (parts.size() > 1 && !ReadInteger(parts[1], frames.last, frames.first, kLastFrame)) return std::nullopt;
    if (parts.size() > 2 && !ReadInteger(parts[2], frames.step, 1, kLastFrame)) return std::nullopt;
    return frames;
}

Frames ChooseFrames(const ClipDefinition& clip, const FilmStripOptions& options) {
    Frames frames = options.frames.value_or(Frames{1, static_cast<int>(clip.frames.size())});
    if (options.label) {
        if (options.frames) throw UsageError("--label and --frames do not go together");
        frames.first = clip.FrameOf(*options.label);
        // Frames count from 1, and FrameOf answers 0 for a label that the clip does not have.
        if (frames.first == 0) throw ProgramError(Format("{} has no label '{}'", clip.name, *options.label));
        // The range ends just before the nearest later label, or with the clip. With labels at 1,
        // 10 and 25, the one at 10 gives 10 to 24. Taking the minimum makes the order of the
        // labels irrelevant.
        for (const ClipDefinition::Label& label : clip.labels) {
            if (label.frame > frames.first) frames.last = std::min(frames.last, label.frame - 1);
        }
    }
    // Keeps the strip to kUsualCells at most: frames 1 to 100 get step 1 + 99 / 24 = 5, and so 20
    // cells. Up to 24 frames are all shown.
    if (frames.step == 0) frames.step = 1 + (frames.last - frames.first) / kUsualCells;
    return frames;
}

// Calls `look` with the number of each chosen frame, while the clip stands on it.
void StepThrough(Studio& studio, Clip& clip, const Frames& frames, const std::function<void(int)>& look) {
    // Visits the frames between the chosen ones too, because the clip's children play on with each
    // AdvanceFrame and would otherwise lag behind.
    for (int frame = frames.first; frame <= frames.last; ++frame) {
        // Past the end the clip starts again: in a clip of 12 frames, frame 13 shows frame 1.
        // `look` still gets the number 13.
        clip.GotoAndStop((frame - 1) % clip.TotalFrames() + 1);
        if ((frame - frames.first) % frames.step == 0) look(frame);
        studio.AdvanceFrame();
    }
}

// A trial run in a Studio of its own, so that the children's timelines are fresh again when the
// strip is drawn.
Rect MeasureMotion(const Library& library, std::string_view clipName, const Frames& frames) {
    Studio studio(library);
    Clip& clip = studio.AddLayer().AddChild(Create(clipName));
    Rect covered;
    StepThrough(studio, clip, frames, [&](int) { covered = covered.Union(clip.Bounds().Grown(kMargin)); });
    // The part outside kReach is cut off, so that something flung far away does not make the rest
    // tiny.
    const Vector2 corner{std::max(covered.x, kReach.x), std::max(covered.y, kReach.y)};
    return {corner.x, corner.y, std::min(covered.Right(), kReach.Right()) - corner.x,
            std::min(covered.Bottom(), kReach.Bottom()) - corner.y};
}

// Small things are shown by the roadside, and large ones nearer to the middle of the map.
void AddTerrain(const Library& library, Container& scene, const Rect& view) {
    // Keeps a view of this size inside the room: wanted 400, size 900 and room 1000 give 450. A
    // view as large as the room or larger gets the middle, where the clamp's limits would cross.
    const auto within = [](double wanted, double size, double room) {
        return size < room ? std::clamp(wanted, size / 2, room - size / 2) : room / 2;
    };
    // The point of the map that is to lie under the middle of the view. All terrain sprites are
    // moved by the same offset, and so keep their places relative to each other.
    const Vector2 spot{within(kRoadside.x, view.width, Stage::kWidth),
                       within(kRoadside.y, view.height, Stage::kHeight)};
    for (const auto& sprite : library.Sprites()) {
        if (!sprite.first.starts_with("world/terrain")) continue;
        scene.AddChild(std::make_shared<Sprite>(sprite.first)).MoveTo(view.Centre() - spot);
    }
}

}  // namespace

// Each handler returns whether its value is acceptable, and stores it through `this`, so the
// options must outlive the parsing.
void FilmStripOptions::AddTo(CommandLine& commandLine) {
    commandLine.Add({"--label", "LABEL", "the frames from this label to the next", [this](std::string_view value) {
                         label = value;
                         return true;
                     }});
    commandLine.Add({"--frames", "A-B[:STEP]", "these frames; past the clip's last, it starts again",
                     [this](std::string_view value) { return (frames = ReadFrames(value)).has_value(); }});
    commandLine.Add({"--zoom", "FACTOR", "pixels to a stage unit", [this](std::string_view value) {
                         zoom = ParseNumber(value);
                         // An empty optional compares less than any number, so a word that is no
                         // number fails the first test.
                         return zoom > 0 && zoom <= kLargestZoom;
                     }});
    commandLine.Add({"--on", "terrain|grey", "the background (default: grey)", [this](std::string_view value) {
                         onTerrain = value == "terrain";
                         return onTerrain || value == "grey";
                     }});
}

SdlSurface DrawFilmStrip(const Library& library, Photographer& photographer, std::string_view clipName,
                         const FilmStripOptions& options) {
    const ClipDefinition* definition = library.FindClip(clipName);
    if (!definition) throw ProgramError(Format("there is no clip named '{}'", clipName));
    const Frames frames = ChooseFrames(*definition, options);
    const int cells = 1 + (frames.last - frames.first) / frames.step;
    const Rect view = MeasureMotion(library, clipName, frames);
    // Makes the longer side 240 pixels, within limits: a view of 120 by 60 gets zoom 2. One 1000
    // wide would get 0.24 and is held at 0.5, or at 1 if there are only one or two cells.
    const double zoom = options.zoom.value_or(
        std::clamp(kUsualCellSize / std::max(view.width, view.height), cells > 2 ? 0.5 : 1.0, 4.0));

    const Rect cell{0, 0, std::ceil(view.width * zoom), std::ceil(view.height * zoom)};
    const int width = ToInt(cell.width);
    const int height = ToInt(cell.height) + Studio::kCaptionHeight;
    // Cells 240 wide go 2000 / 242 = 8 to a row, so 20 of them take 3 rows. The lower limit of 1
    // serves cells wider than the strip, and keeps the next line from dividing by 0.
    const int columns = std::clamp(kStripWidth / (width + kGap), 1, cells);
    const int rows = (cells + columns - 1) / columns;
    // No gap follows the last column or row.
    SdlSurface strip = BlankPicture(columns * (width + kGap) - kGap, rows * (height + kGap) - kGap);

    Studio studio(library);
    AddPanel(studio.AddLayer(), cell, Studio::kGrey);
    // Layers are drawn in the order in which they are added: panel, scene, caption. Only the scene
    // is scaled, so the caption keeps its size at every zoom.
    Container& scene = studio.AddLayer();
    scene.SetScale(zoom);
    // Brings the corner of the measured view to the corner of the cell.
    scene.MoveTo(Vector2{view.x, view.y} * -zoom);
    // Has to come before the clip is added, or the terrain would cover it.
    if (options.onTerrain) AddTerrain(library, scene, view);
    Clip& clip = scene.AddChild(Create(clipName));
    Container& caption = studio.AddLayer();

    StepThrough(studio, clip, frames, [&](int frame) {
        caption.RemoveChildren();
        AddCaption(caption, cell, Format("{} {}", frame, clip.CurrentLabel()));
        const int index = (frame - frames.first) / frames.step;
        // With 8 columns, index 9 goes to column 1 of row 1. SDL takes only the position from this
        // rectangle and writes the clipped size back, so it is made anew for each cell.
        SDL_Rect place{index % columns * (width + kGap), index / columns * (height + kGap)};
        SDL_BlitSurface(studio.Shoot(photographer, width, height).get(), nullptr, strip.get(), &place);
    });
    return strip;
}

}  // namespace marrowick
