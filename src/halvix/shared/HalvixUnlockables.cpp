/*
 * Fills the records of unlockable things from the portal's XML. The constructors of opportunities
 * and trophies call ReadCommon, which finds the element with the record's own values and reads the
 * shared fields, and then read their own fields from the element it returns. In the top form
 * ReadUnlocked also sorts the other elements into the unlocked lists.
 */
#include "halvix/shared/HalvixUnlockables.h"

#include "halvix/shared/ReplyValues.h"

namespace marrowick::halvix {

HalvixAvatarItem::HalvixAvatarItem(int replyStatus, const XmlElement& element) : HalvixResponse(replyStatus) {
    if (status <= 0) return;
    id = IntegerIn(element, "id");
    title = TextIn(element, "title");
    category = TextIn(element, "category");
    gender = IntegerIn(element, "gender");
    item_status = IntegerIn(element, "status");
    note = TextIn(element, "note");
    date = DateIn(element, "date");
}

// Defined here because the vectors hold types that are still incomplete where the header defines
// the struct.
HalvixUnlockable::HalvixUnlockable(int replyStatus) : HalvixResponse(replyStatus) {}

const XmlElement* HalvixUnlockable::ReadUnlocked(const XmlElement& ok, std::string_view ownGroup) {
    const XmlElement* own = nullptr;
    for (const XmlElement& group : ok.children) {
        for (const XmlElement& element : group.children) {
            // Once the own element is found, later ones of its kind fall through to the lists. For
            // a trophy, a reply with two trophies gives the record itself and one entry in
            // unlocked_trophies.
            if (group.name == ownGroup && !own) {
                own = &element;
            } else if (group.name == "opportunities") {
                // Passing false reads the element itself as the record, so the nested record does
                // not search it for groups.
                unlocked_opportunities.emplace_back(status, element, false);
            } else if (group.name == "trophies") {
                unlocked_trophies.emplace_back(status, element, false);
            } else if (group.name == "avatar_items") {
                unlocked_items.emplace_back(status, element);
            }
        }
    }
    return own;
}

const XmlElement* HalvixUnlockable::ReadCommon(const XmlElement& element, bool top, std::string_view ownGroup) {
    if (status <= 0) return nullptr;
    const XmlElement* own = top ? ReadUnlocked(element, ownGroup) : &element;
    // A reply without an element of the own kind leaves the shared fields at their initial values,
    // though the unlocked lists may be filled.
    if (!own) return nullptr;
    id = IntegerIn(*own, "id");
    title = TextIn(*own, "title");
    description = TextIn(*own, "description");
    coins = IntegerIn(*own, "coins");
    xp = IntegerIn(*own, "xp");
    if (!top) {
        net_coins = ToInt(coins);
        net_xp = ToInt(xp);
    }
    return own;
}

HalvixOpportunity::HalvixOpportunity(int replyStatus, const XmlElement& element, bool top)
    : HalvixUnlockable(replyStatus) {
    const XmlElement* own = ReadCommon(element, top, "opportunities");
    if (!own) return;
    count = IntegerIn(*own, "count");
    frequency = IntegerIn(*own, "frequency");
    avatar_item_id = IntegerIn(*own, "avatar_item");
    trophy_id = IntegerIn(*own, "trophy_id");
    last_unlocked = DateIn(*own, "last_unlocked");
    for (const std::string_view trigger : Pieces(TextIn(*own, "trigger_ids"), ',')) trigger_ids.emplace_back(trigger);
}

HalvixTrophy::HalvixTrophy(int replyStatus, const XmlElement& element, bool top) : HalvixUnlockable(replyStatus) {
    const XmlElement* own = ReadCommon(element, top, "trophies");
    if (!own) return;
    trophy_status = IntegerIn(*own, "status");
    note = TextIn(*own, "note");
    opportunity_id = IntegerIn(*own, "opportunity_id");
    date = DateIn(*own, "date");
}

}  // namespace marrowick::halvix
