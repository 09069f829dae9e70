/*
 * Builds one scoreboard row from a score record. The constructor stores the data and draws the
 * background; setup then creates the fields from the score text and the meta items as they stand,
 * with a guest picture as avatar. When the row first reaches the stage it requests the player's
 * own picture, which replaces the guest's. AlignColumns works on rows already set up and moves
 * their meta fields into shared columns.
 */
#include "halvix/utils/HalvixScoreboardEntry.h"

#include "display/Font.h"
#include "display/Picture.h"
#include "display/Shape.h"
#include "halvix/utils/HalvixTextField.h"
#include "halvix/utils/Looks.h"
#include "halvix/utils/Texts.h"
#include "platform/Format.h"
#include "platform/Settings.h"

namespace marrowick::halvix {
namespace {

constexpr std::string_view GuestSmall = "scoreboard/GuestAvatarSmall";
constexpr Rect kAvatarPlace{34, 2, 24, 24};
constexpr Rect kName{64, 0, 160, kRowHeight};
constexpr Vector2 kScoreSize{200, kRowHeight};
constexpr double kMetaY = 6;
constexpr double kMetaGap = 20;    // within a row on its own
constexpr double kColumnGap = 15;  // between aligned columns

struct RankLook {
    std::string_view rank;
    double size;
    std::uint32_t color;
    std::uint32_t shadow;
};
constexpr RankLook kMedals[] = {
    {"1", 18, 0xE0B020, 0x806000}, {"2", 18, 0xA0C0E6, 0x506080}, {"3", 18, 0xC06030, 0x804000}};
constexpr RankLook kOtherRanks{"", 15, 0xC4D2C4, 0x408000};

void ReportAvatarFailure(const std::string& description) {
    CurrentHost().device.Log("Avatar load error: " + description);
}

}  // namespace

HalvixScoreboardEntry::HalvixScoreboardEntry(std::string rankText, HalvixScore record, std::uint32_t color, int width,
                                             double height)
    : score(std::move(record)),
      rank(std::move(rankText)),
      entry_width(width),
      entry_height(height),
      score_text(NumberText(score.score)) {
    SetName("row" + rank);
    SetMouseChildren(false);
    AddChild(std::make_shared<Shape>())
        .FillRect({0, 0, entry_width, entry_height}, {Black(0), Color::Rgb(color, 0.09)});
}

void HalvixScoreboardEntry::scoreText(std::string text) {
    score_text = std::move(text);
    // Before setup there is no field yet, so only the string is kept and setup shows it.
    if (scoreTextField) scoreTextField->SetText(score_text);
}

// The score field has to exist before AddMetaFields, because PlaceMetaField measures against it
// through scoreTextField.
void HalvixScoreboardEntry::setup() {
    ShowAvatar(std::make_shared<Sprite>(GuestSmall));
    AddRank();
    AddName();
    scoreTextField = &AddField("scoreTextField", score_text, kScoreSize, ShadedText(13, 0xD06000));
    // With the right alignment set below, the anchor is the right edge, so the score ends 6 short
    // of the row's end whatever its width.
    scoreTextField->SetAnchor({entry_width - 6, 4});
    scoreTextField->align(HalvixTextField::RIGHT);
    AddMetaFields();
}

HalvixTextField& HalvixScoreboardEntry::AddField(std::string name, std::string_view text, Vector2 maxSize,
                                                 const TextStyle& style) {
    auto& field = AddChild(std::make_shared<HalvixTextField>(Vector2{}, maxSize, HalvixTextField::LEFT, style));
    field.SetName(std::move(name));
    field.SetText(text);
    return field;
}

void HalvixScoreboardEntry::AddRank() {
    // The rank is compared as text, and anything but "1", "2" or "3" gets the common look.
    const auto* medal = std::find_if(std::begin(kMedals), std::end(kMedals), [this](auto m) { return m.rank == rank; });
    const RankLook& look = medal == std::end(kMedals) ? kOtherRanks : *medal;
    HalvixTextField& field = AddField("rankTextField", rank, {kAvatarPlace.x, entry_height},
                                      GlowingText(Arial, look.size, look.color, look.shadow));
    // Centres the rank in a strip 20 wide that starts at x 4: a text 10 wide lands at (20 - 10) /
    // 2 + 4 = 9.
    field.SetAnchor({(20 - field.TextWidth()) / 2 + 4, (entry_height - field.TextHeight()) / 2 - 3});
}

void HalvixScoreboardEntry::AddName() {
    TextStyle style = ShadedText(12, 0xC0C0C0);
    style.font = style.font->bold;
    HalvixTextField& field = AddField("usernameTextField", score.user, {kName.width, kName.height}, style);
    field.SetAnchor({kName.x, (entry_height - field.TextHeight()) / 2 - 2});
}

void HalvixScoreboardEntry::AddMetaFields() {
    double x = kName.Right();
    for (const MetaItem& item : meta_data) {
        HalvixTextField& field = AddField(Format("meta{}", metaInfoTextFields.size()), item.key + ": " + item.value,
                                          {entry_width, entry_height}, ShadedText(10, 0xB3621B));
        field.SetAlpha(0.9);
        PlaceMetaField(field, x);
        metaInfoTextFields.push_back(&field);
        // Starting from 224, a first field 40 wide puts the second at 224 + 40 + 20 = 284. A
        // hidden field takes up its room all the same.
        x += field.Width() + kMetaGap;
    }
}

// A field that would come near the score is hidden.
void HalvixScoreboardEntry::PlaceMetaField(HalvixTextField& field, double x) {
    field.SetAnchor({x, kMetaY});
    if (x + field.TextWidth() >= scoreTextField->X() - scoreTextField->TextWidth() - kMetaGap) field.SetVisible(false);
}

// The first pass finds the widest field of each column, and the second places the fields by those
// widths. If two rows start with fields 40 and 50 wide, the second column begins at 224 + 50 + 15
// = 289 in both. Rows that have not been set up have no fields and are passed over.
void HalvixScoreboardEntry::AlignColumns(const Rows& rows) {
    std::vector<double> widest;
    for (const auto& row : rows) {
        const auto& fields = row->metaInfoTextFields;
        widest.resize(std::max(widest.size(), fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) widest[i] = std::max(widest[i], fields[i]->Width());
    }
    for (const auto& row : rows) {
        double x = kName.Right();
        for (size_t i = 0; i < row->metaInfoTextFields.size(); ++i) {
            row->PlaceMetaField(*row->metaInfoTextFields[i], x);
            x += widest[i] + kColumnGap;
        }
    }
}

void HalvixScoreboardEntry::FirstAddedToStage() {
    const auto arrived = [this](const Image& image) {
        std::shared_ptr<Picture> picture = Picture::From(image);
        // A picture that cannot be shown is logged like a failed load, and the guest picture
        // stays.
        if (!picture) return ReportAvatarFailure("the picture cannot be shown");
        ShowAvatar(std::move(picture));
    };
    CurrentHost().http.LoadImage(Format("{}/img/avatar/user/{}_small.png", settings::PORTAL_FILE_HOST, score.id),
                                 Guarded(arrived), ReportAvatarFailure);
}

// At half its size, or less if it would then cover its neighbours.
void HalvixScoreboardEntry::ShowAvatar(std::shared_ptr<DisplayObject> picture) {
    if (avatar) RemoveChild(*avatar);
    avatar = &AddChild(std::move(picture));
    avatar->SetName("avatar");
    // The longer side decides. A picture of 40 by 40 keeps the factor 0.5 and shows at 20 by 20,
    // while one of 64 by 48 gets 24 / 64 = 0.375 and shows at 24 by 18.
    avatar->SetScale(std::min(0.5, kAvatarPlace.width / std::max(avatar->Width(), avatar->Height())));
    avatar->MoveTo({kAvatarPlace.x, kAvatarPlace.y});
}

}  // namespace marrowick::halvix
