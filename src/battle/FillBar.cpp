/*
 * Ties the names of two clips to the FillBar class.
 */
#include "battle/FillBar.h"

namespace marrowick {
namespace {

const Behaviour<FillBar> kEnemyHealthbar("EnemyHealthbar");
const Behaviour<FillBar> kConstructionBar("ConstructionBar");

}  // namespace
}  // namespace marrowick
