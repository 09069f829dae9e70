// What a player can unlock on the portal: opportunities, trophies, and the avatar items that come with them.
//
// An opportunity or a trophy has two forms. The top form is read from the `ok` element of an unlock: the first of its
// own kind is the record itself, and all the rest is what was unlocked with it. The nested form is one element.
#pragma once

#include "halvix/shared/HalvixResponse.h"

namespace marrowick::halvix {

struct HalvixOpportunity;
struct HalvixTrophy;

struct HalvixAvatarItem : HalvixResponse {
    HalvixAvatarItem(int replyStatus, const XmlElement& element);

    int id = 0;
    std::string title;
    std::string category;
    int gender = 0;
    int item_status = 0;
    std::string note;
    Date date = CurrentHost().clock.Now();
};

// What opportunities and trophies have in common.
struct HalvixUnlockable : HalvixResponse {
    int id = 0;
    std::string title;
    std::string description;
    double coins = 0;
    double xp = 0;
    // The nested form only.
    int net_coins = 0;
    int net_xp = 0;
    // The top form only.
    std::vector<HalvixOpportunity> unlocked_opportunities;
    std::vector<HalvixTrophy> unlocked_trophies;
    std::vector<HalvixAvatarItem> unlocked_items;

protected:
    explicit HalvixUnlockable(int replyStatus);

    // Gives the element that holds the record's own values, or null when there is nothing to read.
    const XmlElement* ReadCommon(const XmlElement& element, bool top, std::string_view ownGroup);

private:
    const XmlElement* ReadUnlocked(const XmlElement& ok, std::string_view ownGroup);
};

struct HalvixOpportunity : HalvixUnlockable {
    HalvixOpportunity(int replyStatus, const XmlElement& element, bool top = true);

    int count = 0;
    int frequency = 0;
    int avatar_item_id = 0;
    int trophy_id = 0;
    Date last_unlocked = CurrentHost().clock.Now();
    std::vector<std::string> trigger_ids;
};

struct HalvixTrophy : HalvixUnlockable {
    HalvixTrophy(int replyStatus, const XmlElement& element, bool top = true);

    int trophy_status = 0;
    std::string note;
    int opportunity_id = 0;
    Date date = CurrentHost().clock.Now();
};

}  // namespace marrowick::halvix
