#pragma once
// The whole player of a level with the looks of the four button skills wired as a level does:
// the rock armour, the vision with its area, and the flash's marker. A use goes through the
// skill holder, as a press does.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Objects.h"
#include "game/player/PlayerPartsFixture.h"
#include "game/player/skills/SkillShamanVisionArea.h"

namespace player_testing {

class ButtonSkillsFixture : public PlayerPartsFixture {
protected:
    void SetUp() override {
        StartLevel();
        rockArmor = engine::CreateObject("RockArmor", player);
        rockArmor->SetActive(false);
        boulder->rockArmor = rockArmor;
        visionGo = engine::CreateObject("ShamanVision", player);
        visionGo->SetActive(false);
        visionArea = visionGo->AddComponent<game::SkillShamanVisionArea>();
        visionArea->radius = 5.0f;
        vision->visionGo = visionGo;
        marker = engine::CreateObject("TimelapseIndicator", player);
        marker->SetActive(false);
        timelapse->timelapseIndicator = marker;
    }

    // Makes the skill active and uses it, skipping any cooldown left by an earlier use.
    void Use(game::BasicSkills which) {
        const game::SkillSo* skill = &records[static_cast<std::size_t>(which)];
        if (skills->currentPlayerSkill != skill) skills->ActivateSkill(skill);
        skills->skillIsCooldown = false;
        skills->UseSkill();
    }

    std::array<game::SkillSo, 6> records = MakeSkillRecords();
    engine::GameObject* rockArmor = nullptr;
    engine::GameObject* visionGo = nullptr;
    game::SkillShamanVisionArea* visionArea = nullptr;
    engine::GameObject* marker = nullptr;
};

}  // namespace player_testing
