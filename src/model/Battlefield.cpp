#include "model/Battlefield.h"

#include "model/GeneralManager.h"
#include "model/SavedSpellData.h"

namespace marrowick {

// After a reset the next screen has registered before this one goes.
Battlefield::~Battlefield() {
    if (SavedSpellData::m_level == this) SavedSpellData::m_level = nullptr;
    if (GeneralManager::m_level == this) GeneralManager::m_level = nullptr;
}

}  // namespace marrowick
