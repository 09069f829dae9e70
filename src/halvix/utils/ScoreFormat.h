// How the scoreboard writes a score, and which of its meta items it shows.
#pragma once

#include <string>
#include <vector>

#include "halvix/shared/HalvixScores.h"

namespace marrowick::halvix {

// The score's fraction is cut off, and a text that is no number counts as 0. An unknown format leaves the text as it
// is, between the prefix and the suffix.
std::string FormatScore(std::string_view scoreText, const OptionSet& options);

// Relabels the items that the options show, and removes the others.
void SelectMetaItems(std::vector<MetaItem>& items, const OptionSet& options);

}  // namespace marrowick::halvix
