#pragma once
// The database of every skin, living in the overlay scene "SCENE Skin Database". The
// start-up skin step looks the saved skin ids up in it while that scene is loaded.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/records/BaseDatabaseSo.h"

namespace game {

class SkinDatabaseSingleton : public engine::Component {
public:
    // Set at creation without a duplicate test; reads null once its scene is unloaded.
    static inline engine::Ref<SkinDatabaseSingleton> Instance;

    const BaseDatabaseSo* skinDatabaseSo = nullptr;  // designer

    void OnCreate() override { Instance = this; }
};

}  // namespace game
