/*
 * Pads the text to whole blocks of 64 bytes, stirs the blocks one after another into a state of
 * four words, and writes that state as hexadecimal. Words are read and written low byte first by
 * shifting, so the result does not depend on the machine's byte order.
 */
#include "halvix/utils/MD5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/Format.h"
#include "platform/Numbers.h"

namespace marrowick::halvix {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 4>;

constexpr size_t kBlockBytes = 64;
constexpr size_t kLengthBytes = 8;

// Four rounds of sixteen steps. Step i takes the block's word `firstWord + stride × i`, counted round the sixteen.
struct Round {
    Word (*mix)(Word, Word, Word);
    size_t firstWord;
    size_t stride;
    // Step i turns by entry i % 4, so the four amounts come round four times in a round.
    std::array<int, 4> rotations;
};
constexpr Round kRounds[] = {
    {[](Word x, Word y, Word z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](Word x, Word y, Word z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](Word x, Word y, Word z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](Word x, Word y, Word z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
};

Word WordAt(std::string_view block, size_t index) {
    Word word = 0;
    for (size_t i = 0; i < 4; ++i) word |= Word{static_cast<unsigned char>(block[4 * index + i])} << 8 * i;
    return word;
}

void Digest(State& state, std::string_view block) {
    State v = state;
    int step = 0;
    for (const Round& round : kRounds) {
        for (size_t i = 0; i < 16; ++i) {
            // The step runs from 1 to 64 across all rounds and is not reset between them. The
            // first constant, from sin(1), is 0xD76AA478.
            const Word sine = ToInt<Word>(std::abs(std::sin(++step)) * 0x1p32);
            // In the second round this takes the words 1, 6, 11, 0, 5 and so on.
            const Word word = WordAt(block, (round.firstWord + round.stride * i) % 16);
            const Word sum = v[0] + round.mix(v[1], v[2], v[3]) + word + sine;
            v = {v[3], v[1] + std::rotl(sum, round.rotations[i % 4]), v[1], v[2]};
        }
    }
    for (size_t i = 0; i < state.size(); ++i) state[i] += v[i];
}

}  // namespace

std::string MD5::hash(std::string_view text) {
    // The 0x80 byte is added even to a text that already fills its block. A text of 55 bytes still
    // fits one block with its length (55 + 1 + 8 = 64), while one of 56 bytes needs two.
    std::string padded = std::string(text) + '\x80';
    while ((padded.size() + kLengthBytes) % kBlockBytes != 0) padded += '\0';
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    for (size_t i = 0; i < kLengthBytes; ++i) padded += static_cast<char>(bits >> 8 * i);

    State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    // The view runs on to the end of the padded text, but Digest reads only its first 64 bytes.
    for (size_t at = 0; at < padded.size(); at += kBlockBytes) Digest(state, std::string_view(padded).substr(at));

    std::string digits;
    for (const Word word : state) {
        // Low byte first: a word 0x67452301 is written as 01234567.
        for (int i = 0; i < 4; ++i) digits += Format("{:02x}", word >> 8 * i & 0xFF);
    }
    return digits;
}

}  // namespace marrowick::halvix
