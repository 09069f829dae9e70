// One row of the scoreboard: rank, avatar, name, meta columns and score. It asks for its avatar when it is first shown.
#pragma once

#include "display/Container.h"
#include "halvix/shared/HalvixScores.h"

namespace marrowick::halvix {

class HalvixScoreboardEntry;
class HalvixTextField;

using Rows = std::vector<std::shared_ptr<HalvixScoreboardEntry>>;

class HalvixScoreboardEntry : public Container {
public:
    HalvixScoreboardEntry(std::string rankText, HalvixScore record, std::uint32_t color, int width, double height);

    // Lays the row out, once it has been formatted.
    void setup();
    // Gives the rows' meta items common columns, each as wide as its widest text.
    static void AlignColumns(const Rows& rows);

    const std::string& scoreText() const { return score_text; }
    void scoreText(std::string text);

    const HalvixScore score;
    const std::string rank;
    const double entry_width;
    const double entry_height;
    std::vector<MetaItem> meta_data;  // the row's own, for the formatter to change

private:
    void FirstAddedToStage() override;

    HalvixTextField& AddField(std::string name, std::string_view text, Vector2 maxSize, const TextStyle& style);
    void AddRank();
    void AddName();
    void AddMetaFields();
    void PlaceMetaField(HalvixTextField& field, double x);
    void ShowAvatar(std::shared_ptr<DisplayObject> picture);

    std::string score_text;
    DisplayObject* avatar = nullptr;
    HalvixTextField* scoreTextField = nullptr;
    std::vector<HalvixTextField*> metaInfoTextFields;
};

}  // namespace marrowick::halvix
