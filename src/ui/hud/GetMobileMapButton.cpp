/*
 * Opens the store page on a click, and otherwise plays the looks of its child clip and a timed
 * shake of its own timeline.
 */
#include "ui/hud/GetMobileMapButton.h"

#include "model/Model.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

const Behaviour<GetMobileMapButton> kGetMobileMapButton("GetMobileMapButton");

}  // namespace

GetMobileMapButton::GetMobileMapButton(const Blueprint& blueprint) : Clip(blueprint) {
    SetVisible(false);
    On(Pointer::Click, [this] {
        m_mobile.GotoAndPlay("idle");
        CurrentHost().device.OpenAddress(settings::STORE_PAGE);
    });
    On(Pointer::Down, [this] { m_mobile.GotoAndPlay("down"); });
    On(Pointer::Enter, [this] { m_mobile.GotoAndPlay("hover"); });
    On(Pointer::Leave, [this] { m_mobile.GotoAndPlay("idle"); });
}

void GetMobileMapButton::Update(double dt) {
    m_shakeTimer += dt;
    // The timer restarts from 0 and drops any excess, so at most one shake starts per call, even
    // after a long frame.
    if (m_shakeTimer >= m_shake) {
        m_shakeTimer = 0;
        GotoAndPlay("shake");
    }
    SetVisible(!Utils::IsMobile() && !Model::blockSaving);
}

}  // namespace marrowick
