/*
 * Builds a button with a label and an arrow, and a list that stays hidden until a click opens it.
 * Adding an entry redraws everything and selects the first entry. A click on an entry goes through
 * Pick, which updates the label, tells the caller and closes the list. The display tree owns the
 * entries and the vector holds plain pointers to them, so the two must change together.
 */
#include "halvix/utils/HalvixDropDown.h"

#include "display/Sprite.h"
#include "display/Stage.h"
#include "halvix/HalvixAPI.h"
#include "halvix/utils/HalvixTextField.h"
#include "halvix/utils/Looks.h"
#include "halvix/utils/Texts.h"

namespace marrowick::halvix {
namespace {

constexpr std::string_view dropdownFont = "ArialBlackItalic";
constexpr std::uint32_t kEntryColor = 0xC6C6C6;
constexpr double kButtonHeight = 26;
constexpr double kButtonRadius = 12;
constexpr double kEntryHeight = 24;
constexpr double kArrowRoom = 24;
constexpr double kLabelMargins = 48;  // the arrow's room included
constexpr double kShrinkage = 16;

// The arrow's frames.
constexpr int kAccentArrow = 1;
constexpr int kPlainArrow = 2;
constexpr int kLitArrow = 3;

std::shared_ptr<HalvixTextField> MakeLabel(Vector2 anchor, Vector2 maxSize, std::uint32_t color) {
    TextStyle style = GlowingText(dropdownFont, 16, color, 0x804000);
    style.italic = true;
    style.leading = 1.3;
    auto label = std::make_shared<HalvixTextField>(anchor, maxSize, HalvixTextField::LEFT, style);
    label->SetInteractive(false);
    return label;
}

}  // namespace

// One line of the list. Its colour depends on both the pointer and the selection, and hover is
// where the two are combined.
class HalvixDropDown::Entry : public Container {
public:
    Entry(std::string text, double width)
        : label(std::move(text)), textField(AddChild(MakeLabel({2, 0}, {width - 4, 22}, kEntryColor))) {
        SetName(label);
        SetHandCursor(true);
        SetMouseChildren(false);
        textField.SetText(label);
        hover(false);
    }

    void hover(bool over) {
        hover_background.SetVisible(over);
        // The pointer wins over the selection: accent while it is over the entry, else white for
        // the selected entry and grey for the rest.
        textField.SetColor(Color::Rgb(over ? kAccent : _selected ? kWhite : kEntryColor));
    }

    void selected(bool chosen) {
        _selected = chosen;
        hover(false);
    }

    void background_width(double width) {
        background.SetWidth(width);
        hover_background.SetWidth(width);
        const double widest = std::max(width, m_strip.Width());
        m_strip.Clear();
        m_strip.Tile({0, 0, widest, kEntryHeight}, LibrarySprite(GreyDark));
    }

    double LabelWidth() const { return textField.TextWidth(); }

    const std::string label;

private:
    Shape& m_strip = AddChild(std::make_shared<Shape>());
    Clip& hover_background = AddChild(Create("DropDownHover"));
    Clip& background = AddChild(Create("DropDownEntry"));
    HalvixTextField& textField;
    bool _selected = false;
};

HalvixDropDown::HalvixDropDown(const std::vector<std::string>& labels, double maxWidth, std::uint32_t textColor,
                               bool shrink, std::function<void()> picked)
    : topTextColor(textColor),
      resize(shrink),
      callback(std::move(picked)),
      max_width(maxWidth),
      textField(AddChild(MakeLabel({8, 0}, {maxWidth - kLabelMargins, kEntryHeight}, textColor))) {
    textField.SetName("textField");
    arrow->SetName("arrow");
    button.SetName("button");
    button.SetHandCursor(true);
    button.SetMouseChildren(false);
    button.On(Pointer::Enter, [this] { ShowHover(Hover::Button); });
    button.On(Pointer::Leave, [this] { ShowHover(Hover::None); });
    button.On(Pointer::Click, [this] { SetOpen(!entryContainer.Visible()); });
    entryContainer.MoveTo({8, 27});
    entryContainer.SetVisible(false);
    m_listShadow.SetInteractive(false);
    for (const std::string& label : labels) addEntry(label);
    drawButton();
}

void HalvixDropDown::addEntry(std::string_view label) {
    Entry& entry = entryContainer.AddChild(std::make_shared<Entry>(UpperCased(label), max_width - kArrowRoom));
    entry.SetY(static_cast<double>(entries.size()) * kEntryHeight);
    entries.push_back(&entry);
    // The button grows to its widest label and stops at max_width. With a limit of 200, a label
    // 100 wide asks for 148, and one 170 wide would ask for 218 and is held at 200.
    background_width = std::min(std::max(background_width, entry.LabelWidth() + kLabelMargins), max_width);
    for (const Pointer crossing : {Pointer::Enter, Pointer::Leave}) {
        entry.On(crossing, [this, &entry, over = crossing == Pointer::Enter] {
            entry.hover(over);
            ShowHover(over ? Hover::List : Hover::None);
        });
    }
    entry.On(Pointer::Click, [this, &entry] { Pick(entry); });
    drawButton();
}

void HalvixDropDown::clearEntries() {
    // The vector is emptied before the entries are removed, so no pointer to a removed entry stays
    // in it.
    for (Entry* entry : std::exchange(entries, {})) entryContainer.RemoveChild(*entry);
    m_listShadow.Clear();
}

void HalvixDropDown::drawButton() {
    const bool single = entries.size() == 1;
    if (single) {
        // The shared pointer keeps the arrow alive outside the tree, so it can be put back when a
        // second entry comes.
        button.RemoveChild(*arrow);
        if (resize) background_width -= kShrinkage;
    } else {
        button.AddChild(arrow).MoveTo({background_width - kArrowRoom, 2});
    }
    button.SetMouseEnabled(!single);
    entryContainer.SetInteractive(!single);
    ShowHover(Hover::None);

    const Rect face{0, 0, background_width, kButtonHeight};
    m_face.Clear();
    m_face.FillRect(face, Black(0.3), kButtonRadius);
    m_face.StrokeRect(face, Black(0.4), 1, kButtonRadius);
    if (entries.empty()) return;

    const Rect list{0, 0, background_width - kArrowRoom, static_cast<double>(entries.size()) * kEntryHeight};
    for (Entry* entry : entries) entry->background_width(list.width);
    m_listShadow.Clear();
    m_listShadow.FillRect(list.Grown(1), Black(0.5), 0, 6);
    // select leaves the callback alone, so this default choice is not reported as a pick.
    select(*entries.front());
}

void HalvixDropDown::select(const Entry& entry) {
    selected_label = entry.label;
    textField.SetText(entry.label);
    for (Entry* other : entries) other->selected(other == &entry);
}

void HalvixDropDown::Pick(const Entry& entry) {
    select(entry);
    ShowHover(Hover::None);
    // selected_label is already up to date here, so the callback can read the new choice from it.
    if (callback) callback();
    SetOpen(false);
}

void HalvixDropDown::ShowHover(Hover hover) {
    // The accent arrow goes with an accent label and shows only when nothing is hovered. Over the
    // list the arrow is plain, but the label is still white.
    const bool accent = hover == Hover::None && topTextColor == kAccent;
    arrow->GotoAndStop(hover == Hover::Button ? kLitArrow : accent ? kAccentArrow : kPlainArrow);
    textField.SetColor(Color::Rgb(hover == Hover::None ? topTextColor : kWhite));
}

void HalvixDropDown::SetOpen(bool open) {
    entryContainer.SetVisible(open);
    // Dropping the old listener first keeps repeated opening from stacking them, and closing needs
    // nothing more.
    HalvixAPI::stage->Off(*this);
    if (!open) return;
    HalvixAPI::stage->On(Pointer::Down, *this, [this](const PointerEvent& press) {
        // Presses inside the control are left alone. If a press on the button closed the list, the
        // click that follows would find it hidden and open it again.
        if (press.target.Ancestor<HalvixDropDown>() != this) SetOpen(false);
    });
}

}  // namespace marrowick::halvix
