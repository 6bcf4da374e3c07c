#pragma once
// A world with the player as the creatures see it: a "Player"-tagged object at the origin with
// its hub, its movement (for the web's slow) and a sphere collider, and nothing else.
// Creatures are built by the tests; nothing runs until the first frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/SphereCollider.h"
#include "engine/support/Math.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "support/WorldFixture.h"

namespace hazard_testing {

class CreatureFixture : public testing_support::WorldFixture {
protected:
    void MakePlayer() {
        player = engine::CreateObject("Player");
        player->SetActive(false);  // whole before the hub looks for its parts
        player->tag = "Player";
        hub = player->AddComponent<game::PlayerManager>();
        movement = player->AddComponent<game::PlayerMovement>();
        player->AddComponent<engine::SphereCollider>();
        player->SetActive(true);
    }

    void PlacePlayer(const engine::Vec3& at) { player->transform().SetPosition(at); }
    engine::Vec3 PlayerAt() const { return player->transform().position(); }

    engine::GameObject* player = nullptr;
    game::PlayerManager* hub = nullptr;
    game::PlayerMovement* movement = nullptr;
};

}  // namespace hazard_testing
