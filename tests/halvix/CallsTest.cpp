/*
 * Calls the portal client in a PortalScene, reads the form that it posts and feeds back replies
 * written in the test. A call on the portal is answered when the reply arrives; off it, the calls
 * in kCalls are answered at once. One table of calls serves the tests for missing initialisation,
 * sent fields and local answers, and the last tests check how records are read from XML.
 */
#include <cmath>

#include "halvix/PortalScene.h"

namespace marrowick::halvix {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Remembers the record that it was called with.
template <class Record>
struct Answer : std::optional<Record> {
    // The callback points to this object, so the Answer must stay in place until the reply has
    // come. An Answer that is still empty shows that no callback has run.
    HalvixAPI::Callback<Record> Keep() {
        return [this](const Record& record) { this->emplace(record); };
    }
};

// Each of the calls that are answered locally off the portal, and the fields that it sends but for the common ones.
struct Call {
    // Takes one kind of callback for all calls, though their records differ. The score call also
    // hands over a board, so its entry wraps the callback to drop it.
    std::function<void(std::function<void(const HalvixResponse&)>)> make;
    std::string fields;
};
// The expected fields stand in alphabetical order. An id of 0 is left out, 12.7 coins are sent as
// 12, and kNoAmount sends no field. The scoreboard is not in the table because it is fetched even
// off the portal.
const Call kCalls[] = {
    {[](auto done) { HalvixAPI::login("ann", "pw", done); }, "a=login password=pw username=ann"},
    {[](auto done) { HalvixAPI::getUser(done); }, "a=getUser"},
    {[](auto done) { HalvixAPI::getUserVar("hat", done); }, "a=getUserVar k=hat"},
    {[](auto done) { HalvixAPI::setUserVar("hat", "red", done); }, "a=setUserVar k=hat v=red"},
    {[](auto done) { HalvixAPI::removeUserVar("hat", done); }, "a=removeUserVar k=hat"},
    {[](auto done) { HalvixAPI::sendScore(2.5, "m", "l", "o", 3, "asc", 1, [=](auto& score, auto) { done(score); }); },
     "a=sendScore flags=3 level=l metadata=m mode=o score=2.5 sort=asc unique=1"},
    {[](auto done) { HalvixAPI::getOpportunities(4, done); }, "a=getUnlockables id=4 type=opportunity"},
    {[](auto done) { HalvixAPI::getTrophies(0, done); }, "a=getUnlockables type=trophy"},
    {[](auto done) { HalvixAPI::unlockTrophy(5, "pw", "note", done); }, "a=unlock id=5 password=pw type=trophy"},
    {[](auto done) { HalvixAPI::unlockOpportunity(6, "pw", 12.7, HalvixAPI::kNoAmount, "note", done); },
     "a=unlock coins=12 id=6 password=pw type=opportunity"},
};

// Drops the common fields and joins the rest with spaces, so that "g=1&a=getUser&u=2" becomes
// "a=getUser".
std::string OwnFields(std::string_view form) {
    std::string own;
    for (const std::string_view field : Split(form, "&")) {
        const std::string_view key = Split(field, "=").front();
        if (key == "g" || key == "ts" || key == "u" || key == "ver" || key == "x" || key == "h") continue;
        own += Format("{}{}", own.empty() ? "" : " ", field);
    }
    return own;
}

TEST(HostDetection, TheWholeHostMustBeThePortals) {
    // {0} and {1} stand for the portal's two domains. Text before an @ in the host part is a user
    // name, even if it looks like the portal with a port, and the host comes after it. An @ after
    // the question mark belongs to the query and changes nothing. Other subdomains, a longer name,
    // https and the domain in a path do not count either.
    const std::pair<std::string_view, bool> cases[] = {{"http://{0}", true},
                                                       {"http://www.{0}/a?b", true},
                                                       {"http://test.{1}/", true},
                                                       {"http://webapi.{1}:8080/", true},
                                                       {"http://{1}?from=@", true},
                                                       {"https://www.{0}/", false},
                                                       {"http://games.{0}/", false},
                                                       {"http://{0}.evil.test/", false},
                                                       {"http://{0}@evil.test", false},
                                                       {"http://{0}:80@evil.test/", false},
                                                       {"http://{0}1/", false},
                                                       {"http://evil.test/http://{0}/", false},
                                                       {"http://", false}};
    for (const auto& [pattern, onPortal] : cases) {
        const std::string page = Format(fmt::runtime(pattern), settings::PORTAL_DOMAIN, settings::PORTAL_FILE_DOMAIN);
        const PortalScene portal(page);
        EXPECT_EQ(HalvixAPI::onHalvix.Value(), onPortal) << page;
    }
}

TEST(HostDetection, APageThatDoesNotTellIsOffThePortalAndAPlayerOfItsOwnIsOnIt) {
    PortalScene portal;
    portal.host.page.available = false;
    HalvixAPI::initialize(portal.stage);
    EXPECT_EQ(HalvixAPI::host_url.Value(), "unknown");
    EXPECT_FALSE(HalvixAPI::onHalvix.Value());
    // The page still does not tell its address, but this player type is enough to count as being
    // on the portal.
    portal.host.device.playerType = "Desktop";
    HalvixAPI::initialize(portal.stage);
    EXPECT_EQ(HalvixAPI::host_url.Value(), "external");
    EXPECT_TRUE(HalvixAPI::onHalvix.Value());
}

TEST(Calls, ThrowUntilTheClientIsInitialisedInThisRun) {
    { const PortalScene earlierRun; }
    HeadlessHost host;
    const GameRun run(host.AsHost());
    // Naming the game does not initialise the client, and the scene of the earlier run has ended,
    // so its initialisation must not carry over.
    HalvixAPI::setGame(1, "key");
    // The callbacks are empty, so each call has to throw before it would use one.
    for (const Call& call : kCalls) EXPECT_THROW(call.make({}), std::logic_error) << call.fields;
    EXPECT_THROW(HalvixAPI::getScoreboard(), std::logic_error);
    EXPECT_THROW(HalvixAPI::drawScoreboard(nullptr), std::logic_error);
    EXPECT_THAT(host.http.posts, IsEmpty());
}

TEST(Calls, SendTheirFieldsAndSurviveASuccessWithoutItsElement) {
    PortalScene portal;
    for (const Call& call : kCalls) {
        Answer<HalvixResponse> answer;
        call.make(answer.Keep());
        EXPECT_EQ(OwnFields(portal.LastRequest().form), call.fields);
        // Nothing may be answered before the reply has arrived.
        EXPECT_FALSE(answer);
        // The reply reports success but lacks the element that the record is read from. The
        // callback must run all the same, with status 1.
        portal.Reply(Success(""));
        EXPECT_EQ(answer.value().status, 1) << call.fields;
    }
}

TEST(Calls, OffThePortalAreAnsweredAtOnceAndSendNothing) {
    PortalScene portal(kOtherPage);
    for (const Call& call : kCalls) {
        Answer<HalvixResponse> answer;
        call.make(answer.Keep());
        // The answer is there as soon as the call returns, with -1 as the status of a call that
        // was not sent.
        EXPECT_EQ(answer.value().status, -1) << call.fields;
    }
    EXPECT_THAT(portal.host.http.posts, IsEmpty());
}

TEST(Calls, OffThePortalTheFirstScoreboardIsFetchedOnceAndServedEverAfter) {
    PortalScene portal(kOtherPage);
    // The empty range and order are sent as "all" and "desc". The last argument here is false, and
    // the board does not appear on the stage.
    HalvixAPI::getScoreboard("burst", "", 30, "", "", 1, false);
    EXPECT_EQ(portal.LastRequest().address, settings::PORTAL_FALLBACK_ENDPOINT);
    EXPECT_EQ(OwnFields(portal.LastRequest().form),
              "a=getScoreboard level=burst limit=30 mode= range=all sort=desc unique=1");
    portal.Reply(Success("<scores/>"));
    EXPECT_THAT(portal.stage.Children(), IsEmpty());

    Answer<HalvixScores> board;
    // Asks for another level, period and order, yet gets the board of "burst" from before, without
    // a second post. This time the board is also shown, as the one child of the stage.
    HalvixAPI::getScoreboard("other", "", 5, "day", "asc", 0, true, {}, board.Keep());
    EXPECT_EQ(board.value().title, "Best Players: burst");
    EXPECT_THAT(portal.stage.Children(), SizeIs(1));
    EXPECT_THAT(portal.host.http.posts, SizeIs(1));
}

TEST(Calls, TheFlagsOfASentScoreChooseWhatComesBack) {
    PortalScene portal;
    std::vector<std::string> answers;
    // Flags are a choice from a list and not bits. 0 runs no callback, so five calls give four
    // answers. 2 and 4 add the rank, where -1 means none, and 3 and 4 add the board.
    for (int flags = 0; flags <= 4; ++flags) {
        HalvixAPI::sendScore(9, "", "", "burst", flags, "desc", 0, [&](const HalvixScore& score, const auto* board) {
            answers.push_back(Format("{} {} {}", score.score, score.ranks.all_time, board ? board->title : "none"));
        });
        portal.Reply(Success("<score s='9'/><ranks><day>1</day><alltime>4</alltime></ranks><scores/>"));
    }
    EXPECT_THAT(answers, ElementsAre("9 -1 none", "9 4 none", "9 -1 Top Scores - burst", "9 4 Top Scores - burst"));
}

TEST(Records, ABoardHoldsItsRowsAndEnablesOnlyThePeriodAskedFor) {
    PortalScene portal;
    Answer<HalvixScores> board;
    HalvixAPI::getScoreboard("one", "hard", 20, "week", "desc", 0, false, {}, board.Keep());
    portal.Reply(Success("<scores><week><a i='3' s='12.5' t='60' u='ann'/><b s='many'/></week></scores>"));
    EXPECT_EQ(board.value().title, "Top Scores: one - hard");
    EXPECT_EQ(board->period_enabled, (ByPeriod<bool>{.week = true}));
    ASSERT_THAT(board->week, SizeIs(2));
    const HalvixScore& first = board->week[0];
    // The time arrives in seconds and is kept in milliseconds, so 60 becomes 60000.
    EXPECT_EQ(Format("{} {} {} {}", first.id, first.score, first.time.milliseconds, first.user), "3 12.5 60000 ann");
    // A score that is no number keeps its row and becomes NaN. The row's element may have any
    // name, as a and b show.
    EXPECT_TRUE(std::isnan(board->week[1].score));
}

TEST(Records, MetadataLosesItsFirstCharacterAndItsLastTwo) {
    const PortalScene portal;
    const auto items = [](std::string text) { return HalvixScore(1, {.text = std::move(text)}).meta_data; };
    // Without the brace in front and the quote and brace at the end, "kills":"20 is left. The key
    // loses its quotes, but the value keeps the one that opens it.
    EXPECT_THAT(items(R"({"kills":"20"})"), ElementsAre(FieldsAre("kills", "\"20", true)));
    // The last two are counted as characters and not as bytes, so é and € go and c stays. The key
    // loses its bar and space, and what follows a second colon is ignored.
    EXPECT_THAT(items("{a| b:1:2,cé€"), ElementsAre(FieldsAre("ab", "1", true), FieldsAre("c", "", true)));
    for (const char* tooShort : {"", " ", "x", "{}", "é€"}) EXPECT_THAT(items(tooShort), IsEmpty()) << tooShort;
    // Far more separators than the limit allows, so the list ends at kMaxMetaItems.
    EXPECT_THAT(items(std::string(100'000, ',')), SizeIs(HalvixScore::kMaxMetaItems));
}

TEST(Records, AUserIsReadOnlyFromASuccess) {
    const PortalScene portal;
    const XmlElement ok = *XmlElement::Parse("<ok><user_id> 7 </user_id><username>ann</username><xp>x</xp></ok>");
    const HalvixUser user(1, ok);
    // The id is read despite the spaces around it, and an xp that is no number becomes 0.
    EXPECT_EQ(Format("{} {} {}", user.user_id, user.username, user.xp), "7 ann 0");
    // A variable takes the name of the first element inside, whatever that is.
    EXPECT_EQ(HalvixUserVar(1, ok).name, "user_id");
    // The same XML with a status of 0 leaves the record empty.
    EXPECT_EQ(HalvixUser(0, ok).username, "");
}

TEST(Records, AnUnlockIsTheFirstOfItsKindAndTheRestCameWithIt) {
    PortalScene portal;
    const std::string reply = Success(R"(<ok>
        <opportunities><o><id>9</id><trigger_ids>1,,2</trigger_ids></o></opportunities>
        <trophies><t><id>1</id><coins>10</coins><status>2</status></t><t><id>2</id><coins>50</coins></t></trophies>
        <avatar_items><i><title>Hat</title></i></avatar_items></ok>)");
    Answer<HalvixTrophy> trophy;
    HalvixAPI::unlockTrophy(1, "pw", "", trophy.Keep());
    portal.Reply(reply);
    ASSERT_TRUE(trophy);
    // The first trophy is the answer itself. With its status of 2 it nets 0 of its 10 coins, while
    // the second, which has no status, nets its full 50.
    EXPECT_EQ(Format("{} {} {} {}", trophy->id, trophy->coins, trophy->net_coins, trophy->trophy_status), "1 10 0 2");
    ASSERT_THAT(trophy->unlocked_trophies, SizeIs(1));
    EXPECT_EQ(trophy->unlocked_trophies[0].net_coins, 50);
    // The gap between the two commas is kept as an empty id, so that places in the list do not
    // shift.
    EXPECT_THAT(trophy->unlocked_opportunities.at(0).trigger_ids, ElementsAre("1", "", "2"));
    EXPECT_EQ(trophy->unlocked_items.at(0).title, "Hat");

    Answer<HalvixList<HalvixTrophy>> trophies;
    HalvixAPI::getTrophies(0, trophies.Keep());
    portal.Reply(reply);
    ASSERT_THAT(trophies.value().list, SizeIs(2));
    // The same reply read as a list keeps both trophies together, and here the first nets its 10
    // coins.
    EXPECT_EQ(trophies->list[0].net_coins, 10);
}

}  // namespace
}  // namespace marrowick::halvix
