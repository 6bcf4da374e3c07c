/*
 * Funnels text requests through Lookup, which yields a text or nothing, and OrFallback, which
 * swaps a missing or empty text for the caller's literal. The manager object adds the singleton's
 * life cycle: while it lives, LocLookup sends the records' requests to the same Lookup.
 */
#include "game/services/LocalizationManager.h"

#include <exception>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/support/Log.h"
#include "game/core/records/LocLookup.h"

namespace game {
namespace {

std::string EntryName(const std::string& table, const std::string& key) { return table + "/" + key; }

// The entry's text, or none; a failure leaves one developer line.
std::optional<std::string> Lookup(const std::string& table, const std::string& key, const engine::SmartArgs& args) {
    const engine::Localization* localization = engine::Localization::Current();
    if (localization == nullptr) {
        engine::Log::Warning("GetLocString " + EntryName(table, key) + ": the localization tables are not available");
        return std::nullopt;
    }
    // Exceptions stop here, so a broken entry or bad arguments cost the caller only its fallback,
    // not the screen being built.
    try {
        return localization->GetString(table, key, args);
    } catch (const std::exception& e) {
        engine::Log::Warning("GetLocString " + EntryName(table, key) + ": " + e.what());
    } catch (...) {
        engine::Log::Warning("GetLocString " + EntryName(table, key) + ": unknown failure");
    }
    return std::nullopt;
}

std::string OrFallback(std::optional<std::string> text, const std::string& fallback) {
    // An empty entry counts as missing: a blank translation with the fallback "Play" shows "Play".
    if (!text || text->empty()) return fallback;
    return std::move(*text);
}

// Records get the bare result: none stays none, and an empty text is passed on unchanged, as no
// fallback is applied here.
std::optional<std::string> LookupForRecords(const LocText& text) { return Lookup(text.table, text.key, {}); }

}  // namespace

std::string LocalizationManager::GetLocString(const LocText* reference, const std::string& fallback,
                                              const engine::SmartArgs& args) {
    // An unset reference is an ordinary case and returns early, without a log line.
    if (reference == nullptr || !reference->IsSet()) return fallback;
    return OrFallback(Lookup(reference->table, reference->key, args), fallback);
}

std::string LocalizationManager::GetLocString(const LocText& reference, const std::string& fallback,
                                              const engine::SmartArgs& args) {
    return GetLocString(&reference, fallback, args);
}

std::string LocalizationManager::GetLocString(const std::string& table, const std::string& key,
                                              const std::string& fallback) {
    return OrFallback(Lookup(table, key, {}), fallback);
}

void LocalizationManager::SetTextLocString(engine::Text* textElement) {
    if (textElement == nullptr) {
        engine::Log::Warning("SetTextLocString: no text element");
        return;
    }
    auto* binding = textElement->GetComponent<engine::LocalizedText>();
    if (binding == nullptr) {
        engine::Log::Warning("SetTextLocString: " + textElement->gameObject().name + " has no localized-text binding");
        return;
    }
    binding->RefreshString();
}

void LocalizationManager::OnCreate() {
    // A second manager, such as one from a reloaded scene, destroys its whole object and leaves
    // the first in charge.
    if (Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    engine::DontDestroyOnLoad(&gameObject());
    LocLookup::Set(&LookupForRecords);
}

void LocalizationManager::OnDestroyed() {
    // A rejected duplicate never set isInstance_, so its destruction must stop here; otherwise it
    // would clear the hook and Instance of the live manager.
    if (!isInstance_) return;
    isInstance_ = false;
    LocLookup::Set({});
    Instance.Reset();
}

}  // namespace game
