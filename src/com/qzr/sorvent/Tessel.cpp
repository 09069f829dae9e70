/*
 * Opens the advertising extension, initialises it before listening to its status, and passes each
 * notice to the current target as an event made of its code and level.
 */
#include "com/qzr/sorvent/Tessel.h"

#include "platform/GameRun.h"

namespace com::qzr::sorvent {

using marrowick::StatusNotice;

Tessel& Tessel::getInstance() { return marrowick::GameRun::Singleton<Tessel>(); }

Tessel::Tessel() : m_bridge(marrowick::OpenExtension(kExtensionId)) {
    if (!m_bridge) return;
    Call("initialize");
    m_bridge->status.Connect(*this, [this](const StatusNotice& notice) { handleStatusEvent(notice); });
}

void Tessel::handleStatusEvent(const StatusNotice& notice) {
    if (mEventDispatcher) mEventDispatcher->dispatchEvent({notice.code, notice.level});
}

}  // namespace com::qzr::sorvent
