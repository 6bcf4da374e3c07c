#pragma once
// The two card templates of the skin shop.
#include "engine/core/Prefab.h"

namespace content::scenes::shop {

// An item card: icon, rarity frame, name, the buying area (gem price button, or how the
// skin is obtained) and the equip button. Its Initialize names it "Card <skin id>".
engine::Prefab SkinItemCardTemplate();
// A bundle card: three member icons, name, rarity frame, buying area and owned mark.
engine::Prefab BundleSkinCardTemplate();

}  // namespace content::scenes::shop
