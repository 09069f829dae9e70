/*
 * Keeps the stores in a map and records sounds instead of playing them. A store's backup and its
 * rejected text are further entries of that map, under suffixed keys. Playbacks get rising
 * numbers, by which Stop finds a listener or recognises the current track.
 */
#include "hosts/headless/devices/HeadlessHost.h"

#include <utility>

namespace marrowick {

std::optional<std::string> MemoryStorage::Read(std::string_view store) {
    const auto found = texts.find(store);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> MemoryStorage::ReadBackup(std::string_view store) {
    return Read(std::string(store) + ".bak");
}

std::string MemoryStorage::SetAside(std::string_view store) {
    std::string place = std::string(store) + ".corrupt";
    // Takes the entry out, so the store reads as new afterwards. An unknown store adds nothing,
    // yet the place is still returned.
    if (auto entry = texts.extract(std::string(store))) texts[place] = std::move(entry.mapped());
    return place;
}

bool MemoryStorage::Write(std::string_view store, std::string_view text) {
    if (full) return false;
    // The first write of a store has no previous text and makes no backup.
    if (auto previous = Read(store)) texts[std::string(store) + ".bak"] = std::move(*previous);
    texts[std::string(store)] = text;
    ++writes;
    return true;
}

Audio::Playback RecordedAudio::Start(std::string_view asset) {
    auto count = m_counts.find(asset);
    if (count == m_counts.end()) count = m_counts.emplace(asset, 0).first;
    ++count->second;
    // Numbers start at 1, so the initial 0 of `m_track` matches no playback.
    return ++m_last;
}

Audio::Playback RecordedAudio::Play(std::string_view asset, std::function<void()> ended) {
    const Playback playback = Start(asset);
    if (ended) m_listeners[playback] = std::move(ended);
    return playback;
}

Audio::Playback RecordedAudio::PlayTrack(std::string_view asset) {
    track = asset;
    return m_track = Start(asset);
}

void RecordedAudio::Stop(Playback playback) {
    m_listeners.erase(playback);
    // Stopping an earlier track leaves the name of the newer one.
    if (playback == m_track) track.clear();
}

int RecordedAudio::Count(std::string_view asset) const {
    const auto count = m_counts.find(asset);
    return count == m_counts.end() ? 0 : count->second;
}

void RecordedAudio::FinishEffects() {
    // The map is emptied before the listeners run, so they may start new sounds. Those wait for
    // the next call.
    for (const auto& listener : std::exchange(m_listeners, {})) listener.second();
}

}  // namespace marrowick
