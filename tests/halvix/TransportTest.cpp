/*
 * Checks what the API sends to the portal, what it accepts back and what it passes on to the page
 * and the debug log. Each transport test builds its own PortalScene, makes a call, reads the
 * recorded request or answers it, and then looks at the host's page calls and log. The token that
 * a reply carries in its u element links the calls: it is kept and sent with later requests.
 */
#include "display/TextField.h"
#include "halvix/PortalScene.h"
#include "halvix/network/HalvixServerBridge.h"
#include "halvix/utils/MD5.h"

namespace marrowick::halvix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// MD5 appends at least nine bytes, a marker and the length, to blocks of 64. So 55 bytes still fit
// one block, 56 need a second, and 200 fill three and leave eight over.
TEST(Digest, MatchesKnownDigestsOnEitherSideOfABlocksEnd) {
    const std::pair<std::string, std::string> cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                                         {"é€", "d75285edbed0b771f00bbaefc623c709"},
                                                         {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
                                                         {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
                                                         {std::string(200, 'a'), "887f30b43b2867f4a9accceee7d16e6c"}};
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5::hash(text), digest) << text;
}

TEST(Transport, PostsASortedFormSignedWithAKeyThatItNeverSends) {
    PortalScene portal;
    HalvixAPI::sendScore(3e21, "a b&c=é", "burst", "", 0, "", 1);
    const Http::Request& request = portal.LastRequest();
    EXPECT_EQ(request.address, settings::PORTAL_ENDPOINT);
    EXPECT_EQ(request.headerName, "X-Halvix-Flash");
    EXPECT_EQ(request.headerValue, kPortalPage);
    // Fields are in order of name, with the digest h added last. Values are percent-encoded as
    // UTF-8, so é becomes %C3%A9, and 3e21 is written out in full digits, not with an exponent.
    EXPECT_EQ(request.form,
              "a=sendScore&flags=0&g=77&level=burst&metadata=a%20b%26c%3D%C3%A9&mode=&score=3000000000000000000000"
              "&sort=desc&ts=1700000000&u=&unique=1&ver=1.0.0&x=xml&h=7270475b6707e357b0e8cbd4f9137b30");
}

TEST(Transport, NoControlCharacterReachesTheHeader) {
    // A raw line break would end the header and begin another, so control characters are
    // percent-encoded. The space is not one and stays.
    PortalScene portal(kPortalPage + "\r\nCookie: \x7f");
    HalvixAPI::getUser();
    EXPECT_EQ(portal.LastRequest().headerValue, kPortalPage + "%0D%0ACookie: %7F");
}

TEST(Transport, SendsTheLastTokenThatAReplyCarried) {
    PortalScene portal;
    // The third reply has no u element, which must leave the earlier token in place, not clear it.
    for (const char* content : {"<u>old</u>", "<u>new</u>", ""}) {
        HalvixAPI::getUser();
        portal.Reply(Success(content));
    }
    HalvixAPI::getUser();
    EXPECT_THAT(portal.LastRequest().form, HasSubstr("&u=new&"));
}

TEST(Transport, EchoesRepliesToThePageEscapedButNotTheListsOfUnlockables) {
    PortalScene portal;
    HalvixAPI::getUser();
    portal.Reply("<r>@*_+-. é€😀'</r>");
    HalvixAPI::getTrophies();
    portal.Reply("<r/>");
    portal.host.page.available = false;
    HalvixAPI::getUser();
    portal.Reply("<r/>");
    // One call is expected from three replies: the trophies are not echoed, and the last reply
    // finds no page. The form is that of JavaScript's escape: é is %E9, € is %u20AC, and the emoji
    // is written as its two UTF-16 halves.
    EXPECT_THAT(portal.host.page.calls,
                ElementsAre(Pair("handleHalvix_GetUser", "%3Cr%3E@*_+-.%20%E9%u20AC%uD83D%uDE00%27%3C/r%3E")));
}

TEST(Transport, AFailureOrAnUnreadableReplyLeavesNoTrace) {
    PortalScene portal;
    std::string deep;
    for (int i = 0; i < 10'000; ++i) deep = "<a>" + deep + "</a>";
    const auto ask = [] { HalvixAPI::getScoreboard("", "", 20, "", "", 0, true, {}, [](auto&) { ADD_FAILURE(); }); };
    // The cut at 40 characters falls inside the closing reply tag, after the whole u element, so a
    // token that could be read must still not be taken from a broken document. The other bodies
    // are no markup at all, 10,000 nested elements, and a text of five million characters.
    for (const std::string& body : {std::string("Bad gateway"), Success("<u>token</u>").substr(0, 40), Success(deep),
                                    Success(std::string(5'000'000, 'x'))}) {
        ask();
        portal.Reply(body);
    }
    ask();
    portal.host.http.posts.back().failed("refused");
    // Of the four bad bodies, just the overlong one is logged; the second entry comes from the
    // failed request.
    EXPECT_THAT(portal.host.device.log, ElementsAre("error: the reply is too long", "error: refused"));
    EXPECT_THAT(portal.host.page.calls, IsEmpty());
    EXPECT_THAT(portal.stage.Children(), IsEmpty());
    EXPECT_EQ(HalvixServerBridge::u.Value(), "");
}

TEST(DebugLog, ListsAReplyOnceSwitchedOnAndMasksTheToken) {
    PortalScene portal;
    const std::string reply =
        Success("<u>token</u><ok><id>7</id><day><s i='1' u='ann'>x</s><s/></day><one><b>&amp;</b></one></ok>");
    // This first round runs before debugging is on and must leave no lines, so the numbering
    // starts at 0 with the second.
    HalvixAPI::getUser();
    portal.Reply(reply);
    HalvixAPI::setupDebugging();
    HalvixAPI::getUser();
    portal.Reply(reply);
    // Attributes follow the text of their element. The day element gets a line and so does each of
    // its entries, while the one element is written as raw markup.
    EXPECT_THAT(portal.host.device.log,
                ElementsAre("[0] **FUNCTION GetUser STARTED**", "[1] status: 1", "[2] u: ********", "[3] id: 7",
                            "[4] day: ", "[5] s: x i: 1, u: ann, ", "[6] s: ", "[7] one: <one><b>&amp;</b></one>",
                            "[8] **FUNCTION GetUser COMPLETED**"));
    // The mask is for the log alone; the page still receives the token.
    EXPECT_THAT(portal.host.page.calls.back().second, HasSubstr("token"));
}

TEST(DebugLog, WritesToAFieldAndCountsFromZeroOnceItIsCleared) {
    PortalScene portal;
    TextField field({0, 0, 400, 100}, {});
    HalvixAPI::setupDebugging(&field);
    // Without the reset in clearDebugTextField the second round would be numbered from 2 and
    // follow the first round's lines.
    for (int i = 0; i < 2; ++i) {
        HalvixAPI::clearDebugTextField();
        HalvixAPI::getUser();
        portal.Reply("<r/>");
    }
    EXPECT_EQ(field.Text(), "[0] **FUNCTION GetUser STARTED**\n[1] **FUNCTION GetUser COMPLETED**\n");
    EXPECT_THAT(portal.host.device.log, IsEmpty());
}

}  // namespace
}  // namespace marrowick::halvix
