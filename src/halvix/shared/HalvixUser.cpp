/*
 * Fills a user record and a user variable from a reply, if its status is above 0.
 */
#include "halvix/shared/HalvixUser.h"

#include "halvix/shared/ReplyValues.h"

namespace marrowick::halvix {

HalvixUser::HalvixUser(int replyStatus, const XmlElement& ok) : HalvixResponse(replyStatus) {
    if (status <= 0) return;
    user_id = IntegerIn(ok, "user_id");
    username = TextIn(ok, "username");
    coins = IntegerIn(ok, "coins");
    xp = IntegerIn(ok, "xp");
    rank = IntegerIn(ok, "rank");
}

HalvixUserVar::HalvixUserVar(int replyStatus, const XmlElement& ok) : HalvixResponse(replyStatus) {
    if (status <= 0 || ok.children.empty()) return;
    // The first child's tag is the variable's name and its text the value; further children are
    // ignored.
    name = ok.children.front().name;
    value = ok.children.front().text;
}

}  // namespace marrowick::halvix
