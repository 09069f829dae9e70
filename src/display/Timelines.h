// The clips on the stage that have more than one frame, in the order of their arrival, and so parents before their
// children. Most of the tree never plays; this spares each frame a walk over all of it.
#pragma once

#include <vector>

namespace marrowick {

class Clip;

class Timelines {
public:
    // Neither minds being told twice.
    void Add(Clip& clip);
    void Remove(Clip& clip);

    // Moves on, by one frame, every clip that is playing when the call begins.
    void Advance();

private:
    std::vector<Clip*> m_clips;  // null where one has left since the last advance
    std::vector<Clip*> m_playing;
};

}  // namespace marrowick
