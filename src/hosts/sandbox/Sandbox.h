// Test doubles for all of a phone's services, so that every advert, leaderboard and store path of the game can be
// played without one. No money or data goes anywhere. A sandbox outlives the runs that use it, and keeps its scores,
// its records and its owned packs from one to the next.
#pragma once

#include "hosts/sandbox/SandboxAdverts.h"
#include "hosts/sandbox/SandboxGames.h"
#include "hosts/sandbox/SandboxStore.h"

namespace marrowick {

class SandboxSocialNetwork : public SocialNetwork {
public:
    bool SupportsFacebook() const override { return true; }
    void InitialiseFacebook(std::string_view id, std::string_view) override { applicationId = id; }

    bool installed = true;
    std::string applicationId;
};

class Sandbox : public DeviceServices {
public:
    Extension* OpenExtension(std::string_view id) override;
    SocialNetwork* OpenSocialNetwork() override { return social.installed ? &social : nullptr; }
    InAppStore* OpenStore() override { return &store; }

    SandboxAdverts adverts;
    SandboxGames games;
    SandboxSocialNetwork social;
    SandboxStore store;
};

}  // namespace marrowick
