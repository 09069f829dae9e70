/*
 * Decodes an Ogg Vorbis file held in memory through stb_vorbis. The constructor opens the file and
 * reads its format, and Decode then fills one float array a channel, a piece at a time. A file
 * that fails a check is left with a null handle, which is what Opened tests.
 */
#include "hosts/web/Vorbis.h"

#include <utility>

#define STB_VORBIS_HEADER_ONLY
#include "hosts/web/VorbisOptions.h"

namespace marrowick {

namespace {

// Twenty minutes at 48 kHz, ten times the longest tune. A longer length comes from a damaged last page.
constexpr unsigned MOST_SAMPLES = 20 * 60 * 48'000;

}  // namespace

VorbisFile::VorbisFile(std::string bytes) : m_bytes(std::move(bytes)) {
    int error = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(m_bytes.data());
    m_file = stb_vorbis_open_memory(data, static_cast<int>(m_bytes.size()), &error, nullptr);
    if (!m_file) return;
    const stb_vorbis_info info = stb_vorbis_get_info(m_file);
    const unsigned length = stb_vorbis_stream_length_in_samples(m_file);
    if (info.channels < 1 || info.sample_rate == 0 || length == 0 || length > MOST_SAMPLES) {
        // Clearing the handle while closing makes Opened answer false and keeps the destructor
        // from closing it twice.
        stb_vorbis_close(std::exchange(m_file, nullptr));
        return;
    }
    m_rate = static_cast<int>(info.sample_rate);
    m_length = static_cast<int>(length);
    m_channels.resize(info.channels);
}

VorbisFile::~VorbisFile() { stb_vorbis_close(m_file); }

int VorbisFile::Decode(int samples) {
    if (samples <= 0) return 0;
    // Resizing may move an array, so the pointers are collected again for every piece.
    m_outputs.clear();
    for (std::vector<float>& channel : m_channels) {
        channel.resize(samples);
        m_outputs.push_back(channel.data());
    }
    return stb_vorbis_get_samples_float(m_file, Channels(), m_outputs.data(), samples);
}

}  // namespace marrowick
