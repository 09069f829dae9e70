// Every achievement as a badge in a scrolling grid, as things stood when the window opened.
#include "display/Shape.h"
#include "model/AchievementManager.h"
#include "ui/kit/WindowScroll.h"
#include "ui/windows/Window.h"

namespace marrowick {
namespace {

constexpr double kSpacing = 3;

class AchievementIcon : public DescriptionObject {
public:
    AchievementIcon(const Blueprint& blueprint, const Achievement& achievement) : DescriptionObject(blueprint) {
        Child("picture").GotoAndStop(achievement.uniqueName);
        GotoAndStop(achievement.IsComplete() ? "earned" : "unearned");
        Darken(*this, !achievement.IsComplete());
        textTitle = achievement.title;
        textDescription = Format("{}\n\nCurrent Progress: {}/{}", achievement.description, achievement.currentProgress,
                                 achievement.required);
    }
};

// Fills rows as wide as its layout, from the top.
class AchievementIcons : public Clip {
public:
    explicit AchievementIcons(const Blueprint& blueprint) : Clip(blueprint) {
        const AchievementManager& achievements = AchievementManager::Instance();
        // The area is measured before the first badge joins the grid, so the row width stays the
        // same while badges are added.
        const Rect area = Rect::Centred(Width(), Height());
        Vector2 corner{area.x, area.y};
        for (int i = 0; i < achievements.GetAchievementCount(); ++i) {
            const Achievement& achievement = *achievements.GetAchievement(i);
            Clip& badge = AddChild(Construct<AchievementIcon>("AchievementIcon", achievement));
            const Vector2 size{badge.Width(), badge.Height()};
            // A row breaks when the badge's centre, not its edge, would pass the right side. From
            // -100 to 100 with badges 40 wide, the corners fall at -100, -57, -14, 29 and 72. The
            // fifth badge has its centre at 92 and stays, and the sixth would have it at 135 and
            // starts a new row.
            if (corner.x + size.x / 2 > area.Right()) corner = {area.x, corner.y + size.y + kSpacing};
            badge.SetName(achievement.uniqueName);
            // The corner is the badge's top left, while the badge is placed by its centre, hence
            // the half size.
            badge.MoveTo(corner + size * 0.5);
            corner.x += size.x + kSpacing;
        }
    }
};

class AchievementsWindow : public Window {
public:
    explicit AchievementsWindow(const Blueprint& blueprint) : Window(blueprint) {
        m_achievementIcons.SetMask(m_achievementMask);
    }

private:
    void Update(double t) override {
        // The bar moves first, so the grid follows the thumb's place in this same frame.
        m_scrollBar.Update(t);
        m_achievementIcons.SetY(m_originalAchievementPositionY - m_achievementHeight * m_scrollBar.GetPercent());
    }

    WindowScroll& m_scrollBar = Child<WindowScroll>("scrollbar");
    Clip& m_achievementIcons = Child("achievementIcons");
    Shape& m_achievementMask = Child<Shape>("achievementsMask");
    // The part of the grid that the mask can't show at once. Icons 900 tall behind a mask of 400
    // give 500, so a thumb halfway down lifts them by 250. It is initialised from the two clips
    // above, so it must stay declared after them.
    const double m_achievementHeight = m_achievementIcons.Height() - m_achievementMask.Height();
    const double m_originalAchievementPositionY = m_achievementIcons.Y();
};

const Behaviour<AchievementIcons> kGrid("AchievementIcons");
const Behaviour<AchievementsWindow> kAchievements("AchievementsWindow");

}  // namespace
}  // namespace marrowick
