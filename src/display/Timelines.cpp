/*
 * Each clip remembers its slot in the list, so leaving just blanks that slot, and Advance later
 * closes the gaps without changing the order.
 */
#include "display/Timelines.h"

#include "display/Clip.h"

namespace marrowick {

void Timelines::Add(Clip& clip) {
    if (clip.m_timelineIndex) return;
    clip.m_timelineIndex = m_clips.size();
    m_clips.push_back(&clip);
}

void Timelines::Remove(Clip& clip) {
    if (const auto index = std::exchange(clip.m_timelineIndex, std::nullopt)) m_clips[*index] = nullptr;
}

void Timelines::Advance() {
    m_playing.clear();
    m_playing.reserve(m_clips.capacity());
    size_t kept = 0;
    for (Clip* clip : m_clips) {
        if (!clip) continue;
        clip->m_timelineIndex = kept;
        m_clips[kept++] = clip;
        clip->m_redirected = false;
        if (clip->m_playing) m_playing.push_back(clip);
    }
    m_clips.resize(kept);
    // Runs over the second list, so a clip added meanwhile waits for the next call.
    for (Clip* clip : m_playing) clip->Advance();
}

}  // namespace marrowick
