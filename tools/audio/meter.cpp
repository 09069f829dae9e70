// Measures what a listener hears of one sound, as BS.1770 does, with libebur128. Reads interleaved 32-bit floats at
// 44.1 kHz from standard input (one channel counts as played on both loudspeakers) and prints one line of NAME=VALUE:
//   integrated  loudness of the whole, gated, in LUFS (-inf when it is too short or too quiet to gate)
//   loudest     the highest loudness over any 100 ms, in LUFS
//   momentary   the median of the 400 ms loudness taken every 100 ms, leaving out silence, in LUFS
//   peak        true peak in dBTP
//   bands       the level of each octave band from 63 Hz to 16 kHz in dB: the highest of any 100 ms for an effect,
//               over the whole for a tune (with --whole)
//
//
// Two more measures read a pair of mono signals as two channels, and print one figure:
//   clicks      with --clicks SAMPLE,...: at how many of those points the first signal takes a larger step from one
//               sample to the next, in the following 100 ms, than it does in the 250 ms before or than the second does
//               in those 100 ms
//   apart       with --apart: how many milliseconds after the second signal's onset the first stops being a copy of it
//               at some level, or none
//   wobble      with --follows: how far the level of the first signal, against that of the second, varies from one
//               50 ms to the next while the second is within 30 dB of its loudest, in dB peak to peak; each from its
//               own onset
//
// And one reads stereo:
//   starts, step, bright  with --starts: how many sounds start after 50 ms of zeros, the start of the recording
//                 included, the largest step from one sample to the next in the first millisecond of any, and how many
//                 dB their first 3 ms above 4 kHz stand over the loudest 3 ms there in the rest of their first 0.9 s,
//                 at worst
//
// One more reads a mono signal in which a sound begins after each of the samples given, and prints a line for each
// time:
//   heard       with --heard SAMPLE,...: the octave bands, as above, of the highest 100 ms from where the sound becomes
//               audible to the next of those samples
//
// usage: meter CHANNELS [--whole] | meter 2 --clicks SAMPLE,... | meter 2 --apart | meter 2 --follows | meter 2
// --starts | meter 1 --heard SAMPLE,...
#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned kRate = 44100;
constexpr size_t kStep = kRate / 100;  // 10 ms
constexpr size_t kShort = kRate / 10;  // 100 ms
constexpr double kSilence = -70;
constexpr std::array kBandCentres{63.0, 125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0, 16000.0};

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

void Destroy(ebur128_state* state) { ebur128_destroy(&state); }

// A filter of the second order, from the coefficients of its numerator and of its denominator over a0.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : m_b0(b0), m_b1(b1), m_b2(b2), m_a1(a1), m_a2(a2) {}
    double operator()(double x) {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// A band-pass of one octave, with unit gain at its centre.
Biquad Octave(double centre) {
    const double w = 2 * std::numbers::pi * centre / kRate;
    const double alpha = std::sin(w) * std::sinh(std::log(2.0) / 2 * w / std::sin(w));
    const double a0 = 1 + alpha;
    return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

// A high-pass of the second order (Butterworth).
Biquad HighPass(double corner) {
    const double w = 2 * std::numbers::pi * corner / kRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(w)) / 2 / a0;
    return {b0, -2 * b0, b0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

double Decibels(double power) { return power > 0 ? 10 * std::log10(power) : -200; }

// The power of each octave band of the mono sum of frames [from, to), over each 100 ms from `from`.
std::vector<std::vector<double>> BandWindows(const std::vector<float>& samples, unsigned channels, size_t from,
                                             size_t to) {
    std::vector<std::vector<double>> bands;
    for (const double centre : kBandCentres) {
        Biquad filter = Octave(centre);
        std::vector<double>& windows = bands.emplace_back((to - from + kShort - 1) / kShort);
        for (size_t frame = from; frame < to; ++frame) {
            double x = 0;
            for (unsigned channel = 0; channel < channels; ++channel) x += samples[frame * channels + channel];
            const double y = filter(x / channels);
            windows[(frame - from) / kShort] += y * y / kShort;
        }
    }
    return bands;
}

double Highest(const std::vector<double>& windows) { return *std::max_element(windows.begin(), windows.end()); }

double Median(std::vector<double> values) {
    if (values.empty()) return -HUGE_VAL;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

constexpr size_t kBeforeCut = kRate / 4;
constexpr size_t kAfterCut = kRate / 10;
constexpr float kAudible = 0.001F;  // -60 dBFS
constexpr size_t kFit = kRate / 500;
constexpr size_t kSearch = kRate / 1000;
constexpr double kGlide = 0.1;  // of the level, within two milliseconds

// The largest step from one sample to the next of `channel` in [from, to).
float LargestStep(const std::vector<float>& samples, unsigned channel, size_t from, size_t to) {
    float largest = 0;
    for (size_t frame = std::max<size_t>(from, 1); frame < std::min(to, samples.size() / 2); ++frame) {
        largest = std::max(largest, std::abs(samples[frame * 2 + channel] - samples[(frame - 1) * 2 + channel]));
    }
    return largest;
}

// A list of sample numbers, apart by commas.
std::vector<size_t> Points(const char* list) {
    std::vector<size_t> points;
    for (const char* at = list; *at;) {
        char* end = nullptr;
        const size_t point = std::strtoull(at, &end, 10);
        if (end == at) break;
        points.push_back(point);
        at = *end ? end + 1 : end;
    }
    return points;
}

void PrintBands(const std::vector<double>& levels) {
    std::printf("bands=");
    for (size_t band = 0; band < levels.size(); ++band) std::printf("%s%.1f", band ? "," : "", Decibels(levels[band]));
    std::printf("\n");
}

// Channel 0 is the mix with its track cut at each point, channel 1 the same mix with the track playing on.
void PrintClicks(const std::vector<float>& samples, const char* cuts) {
    int clicks = 0, count = 0;
    for (const size_t cut : Points(cuts)) {
        if (cut < kBeforeCut) continue;
        ++count;
        const float natural =
            std::max(LargestStep(samples, 0, cut - kBeforeCut, cut), LargestStep(samples, 1, cut, cut + kAfterCut));
        clicks += LargestStep(samples, 0, cut, cut + kAfterCut) > natural;
    }
    std::printf("clicks=%d cuts=%d\n", clicks, count);
}

// Each time from where it becomes audible, so that its windows fall as those of its file do.
void PrintHeard(const std::vector<float>& samples, const char* times) {
    const std::vector<size_t> begins = Points(times);
    for (size_t time = 0; time < begins.size(); ++time) {
        const size_t to = std::min(time + 1 < begins.size() ? begins[time + 1] : samples.size(), samples.size());
        size_t onset = std::min(begins[time], to);
        while (onset < to && std::abs(samples[onset]) <= kAudible) ++onset;
        std::vector<double> levels;
        for (const auto& windows : BandWindows(samples, 1, onset, std::max(to, onset + kShort))) {
            levels.push_back(Highest(windows));
        }
        PrintBands(levels);
    }
}

// Channel 0 is two copies of a sound started in one frame, channel 1 one copy. Where the two part ways, after the one
// is scaled to fit the two milliseconds before, the second copy has begun.
void PrintApart(const std::vector<float>& samples) {
    const size_t frames = samples.size() / 2;
    const auto onset = [&](unsigned channel) {
        size_t frame = 0;
        while (frame < frames && std::abs(samples[frame * 2 + channel]) <= kAudible) ++frame;
        return frame;
    };
    // Each recording has its own onset: the lag near it at which the two agree best.
    const size_t one = onset(1);
    size_t two = onset(0), near = two;
    double best = -1;
    for (size_t lag = near > kSearch ? near - kSearch : 0; lag < std::min(near + kSearch, frames - kFit); ++lag) {
        double product = 0, power = 0;
        for (size_t i = 0; i < kFit && one + i < frames; ++i) {
            product += samples[(lag + i) * 2] * samples[(one + i) * 2 + 1];
            power += samples[(lag + i) * 2] * samples[(lag + i) * 2];
        }
        if (power > 0 && product / std::sqrt(power) > best) {
            best = product / std::sqrt(power);
            two = lag;
        }
    }
    const size_t length = frames - std::max(two, one);
    const auto both = [&](size_t i) { return samples[(two + i) * 2]; };
    const auto single = [&](size_t i) { return samples[(one + i) * 2 + 1]; };
    // The scale is fitted again over the last two milliseconds at every sample, since the effects' share glides while
    // the two start.
    double product = 0, power = 0;
    for (size_t i = 0; i < std::min(kFit, length); ++i) {
        product += both(i) * single(i);
        power += single(i) * single(i);
    }
    for (size_t i = 0; i < length; ++i) {
        if (i >= kFit) {
            product += both(i - 1) * single(i - 1) - both(i - 1 - kFit) * single(i - 1 - kFit);
            power += single(i - 1) * single(i - 1) - single(i - 1 - kFit) * single(i - 1 - kFit);
        }
        const double scaled = (power > 0 ? product / power : 0) * single(i);
        if (std::abs(both(i) - scaled) > kAudible + kGlide * std::abs(scaled)) {
            std::printf("apart=%.1f\n", 1000.0 * static_cast<double>(i) / kRate);
            return;
        }
    }
    std::printf("apart=none\n");
}

size_t Onset(const std::vector<float>& samples, unsigned channel) {
    size_t frame = 0;
    while (frame < samples.size() / 2 && std::abs(samples[frame * 2 + channel]) <= kAudible) ++frame;
    return frame;
}

constexpr size_t kWindow = kRate / 20;
constexpr double kFollowedRange = 30;

void PrintWobble(const std::vector<float>& samples) {
    const size_t frames = samples.size() / 2;
    const size_t follower = Onset(samples, 0), followed = Onset(samples, 1);
    std::vector<std::array<double, 2>> windows;
    for (size_t at = 0; follower + at + kWindow <= frames && followed + at + kWindow <= frames; at += kWindow) {
        std::array<double, 2> power{};
        for (size_t i = at; i < at + kWindow; ++i) {
            power[0] += samples[(follower + i) * 2] * samples[(follower + i) * 2];
            power[1] += samples[(followed + i) * 2 + 1] * samples[(followed + i) * 2 + 1];
        }
        windows.push_back(power);
    }
    double loudest = 0;
    for (const auto& window : windows) loudest = std::max(loudest, window[1]);
    double highest = -HUGE_VAL, lowest = HUGE_VAL;
    for (const auto& window : windows) {
        if (window[1] <= 0 || Decibels(window[1] / loudest) < -kFollowedRange) continue;
        const double level = Decibels(window[0] / window[1]);
        highest = std::max(highest, level);
        lowest = std::min(lowest, level);
    }
    std::printf("wobble=%.2f\n", highest >= lowest ? highest - lowest : HUGE_VAL);
}

constexpr size_t kSilentBefore = kRate / 20;
constexpr float kZero = 0.5F / 32768;
constexpr size_t kFirstMillisecond = kRate / 1000;

constexpr double kHigh = 4000;
constexpr size_t kFlash = 3 * kRate / 1000;
constexpr size_t kRestOfStart = kRate * 9 / 10;

// How many dB the first 3 ms above 4 kHz of a sound that starts at `start` stand over its loudest 3 ms there in the
// rest of its first 0.9 s, or nothing when it is shorter.
std::optional<double> Brightness(const std::vector<double>& high, size_t start) {
    if (start + kRestOfStart > high.size()) return std::nullopt;
    const auto flash = [&](size_t at) { return std::accumulate(&high[at], &high[at] + kFlash, 0.0); };
    double rest = 0;
    for (size_t at = start + kFlash; at + kFlash <= start + kRestOfStart; at += kFirstMillisecond) {
        rest = std::max(rest, flash(at));
    }
    return Decibels(flash(start)) - Decibels(rest);
}

void PrintStarts(const std::vector<float>& samples) {
    const size_t frames = samples.size() / 2;
    // The power above 4 kHz of the louder side, in a high-pass of the fourth order.
    std::vector<double> high(frames);
    for (unsigned channel = 0; channel < 2; ++channel) {
        Biquad first = HighPass(kHigh), second = HighPass(kHigh);
        for (size_t frame = 0; frame < frames; ++frame) {
            const double y = second(first(samples[frame * 2 + channel]));
            high[frame] = std::max(high[frame], y * y);
        }
    }
    double bright = -HUGE_VAL;
    // Silence is nothing at all: what plays nothing gives zeros on both hosts.
    const auto audible = [&](size_t frame) {
        return std::abs(samples[frame * 2]) > kZero || std::abs(samples[frame * 2 + 1]) > kZero;
    };
    int starts = 0;
    float step = 0;
    size_t silent = kSilentBefore;  // before the recording
    for (size_t frame = 0; frame < frames; ++frame) {
        if (!audible(frame)) {
            ++silent;
            continue;
        }
        if (silent >= kSilentBefore) {
            ++starts;
            for (unsigned channel = 0; channel < 2; ++channel) {
                const float before = frame > 0 ? samples[(frame - 1) * 2 + channel] : 0;
                step = std::max({step, std::abs(samples[frame * 2 + channel] - before),
                                 LargestStep(samples, channel, frame + 1, frame + kFirstMillisecond)});
            }
            bright = std::max(bright, Brightness(high, frame).value_or(-HUGE_VAL));
        }
        silent = 0;
    }
    std::printf("starts=%d step=%.4f bright=%.1f\n", starts, step, bright);
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned channels = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 0;
    const std::string_view mode = argc > 2 ? argv[2] : "";
    const bool whole = mode == "--whole";
    const bool pair = mode == "--clicks" || mode == "--apart" || mode == "--follows" || mode == "--starts";
    const bool listed = mode == "--clicks" || mode == "--heard";
    if (channels < 1 || channels > 2 || (listed && argc < 4) || (pair && channels != 2) ||
        (mode == "--heard" && channels != 1)) {
        std::fprintf(stderr,
                     "usage: meter CHANNELS [--whole] | meter 2 --clicks SAMPLE,... | meter 2 --apart | "
                     "meter 2 --follows | meter 2 --starts | meter 1 --heard SAMPLE,...\n");
        return 2;
    }
    std::vector<float> samples;
    std::array<float, 4096> block{};
    for (size_t read; (read = std::fread(block.data(), sizeof(float), block.size(), stdin)) > 0;) {
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(read));
    }
    if (mode == "--clicks") {
        PrintClicks(samples, argv[3]);
        return 0;
    }
    if (mode == "--apart") {
        PrintApart(samples);
        return 0;
    }
    if (mode == "--follows") {
        PrintWobble(samples);
        return 0;
    }
    if (mode == "--starts") {
        PrintStarts(samples);
        return 0;
    }
    if (mode == "--heard") {
        PrintHeard(samples, argv[3]);
        return 0;
    }
    // Room for one window even in the shortest effect.
    samples.resize(std::max(samples.size() / channels, kShort) * channels);
    const size_t frames = samples.size() / channels;

    Meter meter(ebur128_init(channels, kRate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK), Destroy);
    // One channel is a sound that both loudspeakers play.
    if (!meter || (channels == 1 && ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS))
        return 1;
    double loudest = -HUGE_VAL;
    std::vector<double> momentary;
    for (size_t at = 0; at < frames; at += kStep) {
        const size_t count = std::min(kStep, frames - at);
        ebur128_add_frames_float(meter.get(), samples.data() + at * channels, count);
        double level = -HUGE_VAL;
        const size_t done = at + count;
        if (done >= kShort && ebur128_loudness_window(meter.get(), 100, &level) == EBUR128_SUCCESS) {
            loudest = std::max(loudest, level);
        }
        if (done >= 4 * kShort && done % kShort < kStep && ebur128_loudness_momentary(meter.get(), &level) == 0 &&
            level > kSilence) {
            momentary.push_back(level);
        }
    }
    double integrated = -HUGE_VAL, peak = 0;
    ebur128_loudness_global(meter.get(), &integrated);
    for (unsigned channel = 0; channel < channels; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter.get(), channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    std::printf("integrated=%.2f loudest=%.2f momentary=%.2f peak=%.2f ", integrated, loudest, Median(momentary),
                20 * std::log10(std::max(peak, 1e-10)));
    std::vector<double> levels;
    for (const auto& windows : BandWindows(samples, channels, 0, frames)) {
        levels.push_back(whole ? std::accumulate(windows.begin(), windows.end(), 0.0) /
                                     static_cast<double>(windows.size())
                               : Highest(windows));
    }
    PrintBands(levels);
    return 0;
}
