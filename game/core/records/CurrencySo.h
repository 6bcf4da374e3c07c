#pragma once
// One currency: how amounts of it are drawn and what a failed payment says.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"

namespace game {

struct CurrencySo : BaseSo {
    static constexpr std::string_view kKind = "CurrencySo";

    std::string currencySpriteCode;  // inline sprite tag written next to amounts
    std::string currencyIcon;        // sprite name
    CurrencyType currencyType = CurrencyType::MONEY;
    std::string messageOnNotEnough;
    LocText messageOnNotEnoughLoc;

    std::string MessageOnNotEnough() const { return LocLookup::Resolve(messageOnNotEnoughLoc, messageOnNotEnough); }
};

template <class V>
void VisitFields(V& v, CurrencySo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("currencySpriteCode", r.currencySpriteCode);
    v("currencyIcon", r.currencyIcon);
    v("currencyType", r.currencyType);
    v("messageOnNotEnough", r.messageOnNotEnough);
    v("messageOnNotEnoughLoc", r.messageOnNotEnoughLoc);
}

void from_json(const nlohmann::json& j, CurrencySo& r);
void to_json(nlohmann::json& j, const CurrencySo& r);

}  // namespace game
