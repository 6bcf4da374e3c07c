/*
 * Writes a table entry into the Text on the same object and writes it again whenever the selected
 * locale changes. Activation subscribes and then refreshes; SetEntry, SetArguments and the locale
 * event also end in RefreshString, which looks the entry up in the current world's tables.
 * Deactivation drops the listener but keeps entry and arguments, so the refresh at the next
 * activation catches up with a locale chosen in between.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace engine {

void LocalizedText::OnCreate() { target_ = GetComponent<Text>(); }

void LocalizedText::OnActivated() {
    Subscribe();
    RefreshString();
}

void LocalizedText::OnDeactivated() { Unsubscribe(); }

void LocalizedText::SetEntry(std::string tableName, std::string entryKey, SmartArgs args) {
    table = std::move(tableName);
    key = std::move(entryKey);
    arguments = std::move(args);
    RefreshString();
}

void LocalizedText::SetArguments(SmartArgs args) {
    arguments = std::move(args);
    RefreshString();
}

bool LocalizedText::RefreshString() {
    if (table.empty() || key.empty()) return false;
    // Finds a Text that was added after OnCreate ran.
    if (!target_) target_ = GetComponent<Text>();
    Text* text = target_.Get();
    if (text == nullptr) {
        Log::Warning("LocalizedText on " + gameObject().name + ": no Text on the object");
        return false;
    }
    const Localization* localization = Localization::Current();
    if (localization == nullptr) {
        Log::Warning("LocalizedText on " + gameObject().name + ": no localization tables");
        return false;
    }
    // Becomes true only after the assignment, so a missing entry reports false.
    bool written = false;
    // A member lookup of the game's may throw; the text then stays as it was.
    Guarded("LocalizedText " + table + "/" + key, [&] {
        if (std::optional<std::string> value = localization->GetString(table, key, arguments)) {
            text->text = std::move(*value);
            written = true;
        }
    });
    return written;
}

void LocalizedText::Subscribe() {
    Localization* localization = Localization::Current();
    // Repeated calls for the same tables keep the one listener; for different tables the old
    // listener is dropped first.
    if (localization == nullptr || localization == subscribedTo_) return;
    Unsubscribe();
    subscribedTo_ = localization;
    localeListener_ = ScopedListener(this, nullptr, localization->selectedLocaleChanged,
                                     [this](const Locale&) { RefreshString(); });
}

void LocalizedText::Unsubscribe() {
    localeListener_.Reset();
    subscribedTo_ = nullptr;
}

}  // namespace engine
