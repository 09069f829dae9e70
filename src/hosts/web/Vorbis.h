// An Ogg Vorbis file, decoded here rather than by the browser, so that every browser plays the same samples. It is
// decoded a piece at a time, so that the page can spread a long tune over many frames: samples are floats at full
// scale 1, one array a channel.
#pragma once

#include <string>
#include <vector>

struct stb_vorbis;

namespace marrowick {

class VorbisFile {
public:
    explicit VorbisFile(std::string bytes);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // False unless the bytes are Ogg Vorbis of a known and sensible length. Then nothing else may be asked.
    bool Opened() const { return m_file != nullptr; }

    int Channels() const { return static_cast<int>(m_channels.size()); }
    int Rate() const { return m_rate; }
    // In samples of each channel, as the file's last page declares it: what Decode gives in all, unless the file is
    // damaged.
    int Length() const { return m_length; }

    // Decodes up to `samples` more of each channel into the arrays, and answers how many: 0 at the end.
    int Decode(int samples);
    const float* Samples(int channel) const { return m_channels.at(channel).data(); }

private:
    std::string m_bytes;  // the decoder reads them until it is closed
    stb_vorbis* m_file = nullptr;
    int m_rate = 0;
    int m_length = 0;
    std::vector<std::vector<float>> m_channels;
    std::vector<float*> m_outputs;  // into m_channels, as the decoder takes them
};

}  // namespace marrowick
