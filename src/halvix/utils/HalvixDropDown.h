// A button that shows the selected label and opens a list of the others. With a single entry it is only a label.
#pragma once

#include "display/Clip.h"
#include "display/Shape.h"

namespace marrowick::halvix {

class HalvixTextField;

class HalvixDropDown : public Container {
public:
    // With `shrink`, a single entry takes no room for the arrow. `picked` is called when the player picks an entry.
    HalvixDropDown(const std::vector<std::string>& labels, double maxWidth, std::uint32_t textColor,
                   bool shrink = false, std::function<void()> picked = {});

    // Adds the label in upper case, and selects the first entry again.
    void addEntry(std::string_view label);
    // The button keeps its width and its label, and the selection stays.
    void clearEntries();

    std::string selected_label;

private:
    class Entry;
    enum class Hover { None, Button, List };

    void RemovedFromStage() override { SetOpen(false); }

    void drawButton();
    void select(const Entry& entry);
    void Pick(const Entry& entry);
    void ShowHover(Hover hover);
    void SetOpen(bool open);

    const std::uint32_t topTextColor;
    const bool resize;
    const std::function<void()> callback;
    const double max_width;
    double background_width = 0;

    Container& button = AddChild(std::make_shared<Container>());
    Shape& m_face = button.AddChild(std::make_shared<Shape>());
    const std::shared_ptr<Clip> arrow = Create("HalvixDropDownArrow");
    HalvixTextField& textField;
    Container& entryContainer = AddChild(std::make_shared<Container>());
    Shape& m_listShadow = entryContainer.AddChild(std::make_shared<Shape>());
    std::vector<Entry*> entries;
};

}  // namespace marrowick::halvix
