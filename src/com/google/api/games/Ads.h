// The notices and the placement numbers of the games extension's banner and interstitial adverts.
#pragma once

#include <string>
#include <string_view>

namespace com::google::api::games {

// Pairs a notice's type with its data, both as text, and lists the names that the type can be
// compared with. AdParams holds plain integers that Games::show hands to the native side
// unchanged, so renumbering them here alone would break that agreement.
struct AdEvent {
    static constexpr std::string_view INIT_OK = "INIT_OK";
    static constexpr std::string_view INIT_FAIL = "INIT_FAIL";
    static constexpr std::string_view BANNER_SHOW_OK = "BANNER_SHOW_OK";
    static constexpr std::string_view BANNER_SHOW_FAIL = "BANNER_SHOW_FAIL";
    static constexpr std::string_view BANNER_LEFT_APP = "BANNER_LEFT_APP";
    static constexpr std::string_view BANNER_OPENED = "BANNER_OPENED";
    static constexpr std::string_view BANNER_CLOSED = "BANNER_CLOSED";
    static constexpr std::string_view INTERSTITIAL_SHOW_OK = "INTERSTITIAL_SHOW_OK";
    static constexpr std::string_view INTERSTITIAL_SHOW_FAIL = "INTERSTITIAL_SHOW_FAIL";
    static constexpr std::string_view INTERSTITIAL_LEFT_APP = "INTERSTITIAL_LEFT_APP";
    static constexpr std::string_view INTERSTITIAL_CACHE_OK = "INTERSTITIAL_CACHE_OK";
    static constexpr std::string_view INTERSTITIAL_CACHE_FAIL = "INTERSTITIAL_CACHE_FAIL";
    static constexpr std::string_view INTERSTITIAL_OPENED = "INTERSTITIAL_OPENED";
    static constexpr std::string_view INTERSTITIAL_CLOSED = "INTERSTITIAL_CLOSED";

    std::string type;
    std::string _data;
};

// For Games::show.
struct AdParams {
    // Sizes, alignments across and alignments down share no number, but all are plain int, so the
    // compiler accepts them in the wrong order. Games::show takes the size first, then horizontal,
    // then vertical.
    static constexpr int SIZE_BANNER = 1;
    static constexpr int SIZE_MEDIUM_RECTANGLE = 2;
    static constexpr int SIZE_FULL_BANNER = 3;
    static constexpr int SIZE_LEADERBOARD = 4;
    static constexpr int SIZE_SMART_BANNER = 5;
    static constexpr int SIZE_WIDE_SKYSCRAPER = 6;

    // The numbers do not follow the position on the screen: the centre is 14, above both left and
    // right. Compare them for equality only.
    static constexpr int HALIGN_LEFT = 9;
    static constexpr int HALIGN_CENTER = 14;
    static constexpr int HALIGN_RIGHT = 11;

    static constexpr int VALIGN_TOP = 10;
    static constexpr int VALIGN_MIDDLE = 15;
    static constexpr int VALIGN_BOTTOM = 12;
};

}  // namespace com::google::api::games
