/*
 * Moves pooled objects between an active and an inactive list of plain pointers, while m_entities
 * owns them all from Create to Destroy. The inactive list is a queue: HandOut takes from the front
 * and Park adds at the back.
 */
#include "battle/entities/Entity.h"

#include <algorithm>

#include "display/Stage.h"
#include "model/Utils.h"

namespace marrowick {

void Entity::Pause() {
    m_pausedFrame = CurrentFrame();
    Stop();
}

void EntityFactory::Create(Container& layer, std::string_view clip, int count) {
    m_objectLayer = &layer;
    m_entityType = clip;
    m_activeEntities.reserve(count);
    for (int i = 0; i < count; ++i) Park(*m_entities.emplace_back(marrowick::Create<Entity>(clip)));
}

void EntityFactory::Park(Entity& entity) {
    entity.SetX(-2 * Stage::kWidth);
    entity.SetVisible(false);
    entity.SetEnabled(false);
    m_inactiveEntities.push_back(&entity);
}

Entity* EntityFactory::HandOut() {
    if (m_inactiveEntities.empty()) return nullptr;
    Entity* entity = m_inactiveEntities.front();
    m_inactiveEntities.erase(m_inactiveEntities.begin());
    m_activeEntities.push_back(entity);
    entity->SetVisible(true);
    entity->SetEnabled(true);
    const auto owns = [entity](const auto& owner) { return owner.get() == entity; };
    // AddChild is given the shared owner, so the plain pointer is first matched to it. The search
    // cannot miss, because both lists hold only objects from m_entities.
    return &m_objectLayer->AddChild(*std::find_if(m_entities.begin(), m_entities.end(), owns));
}

void EntityFactory::Remove(Entity& entity) {
    // Without this exit, a second return would park the object twice, and two later spawns would
    // share it.
    if (std::erase(m_activeEntities, &entity) == 0) return;
    Park(entity);
    m_objectLayer->RemoveChild(entity);
}

void EntityFactory::Update(double dt) {
    // By position, because the list changes under the walk.
    for (size_t i = 0; i < m_activeEntities.size(); ++i) m_activeEntities[i]->Update(dt);
}

void EntityFactory::Pause(bool paused) {
    for (size_t i = 0; i < m_activeEntities.size(); ++i)
        paused ? m_activeEntities[i]->Pause() : m_activeEntities[i]->Unpause();
}

void EntityFactory::Destroy() {
    // Only active objects are in the layer, so only they need taking out. The reset then forgets
    // the layer and the clip name too, and the pool needs Create before it can be used again.
    for (Entity* entity : m_activeEntities) entity->RemoveFromParent();
    *this = {};
}

Vector2 RandomOffset(double reach) { return {Utils::RandomRange(-reach, reach), Utils::RandomRange(-reach, reach)}; }

double RandomSign() { return ToInt(Utils::RandomRange(0, 2)) == 0 ? -1 : 1; }

}  // namespace marrowick
