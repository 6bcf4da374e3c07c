#pragma once
// Keeps the Text on its own object showing a table entry in the selected language: it
// writes the entry when switched on and again at every change of locale while it is on.
// After a change of arguments (or of the entry), RefreshString writes it again.
//
// An entry that the tables do not have leaves the text as it is (the lookup logs it once).
// Member arguments given as a lookup function are read at each refresh; a function that
// reads another component must not outlive it (keep both on one object).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/localization/SmartString.h"
#include "engine/ui/Text.h"

namespace engine {

class Localization;

class LocalizedText : public Component {
public:
    std::string table;
    std::string key;
    SmartArgs arguments;

    // Sets the entry (and its arguments) and writes it at once.
    void SetEntry(std::string table, std::string key, SmartArgs arguments = {});
    void SetArguments(SmartArgs arguments);
    // Looks the entry up again and rewrites the text; false when nothing was written.
    bool RefreshString();

    Text* target() const { return target_.Get(); }

    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<Text> target_;
    // The tables are a part of the world, which closes its scenes before its parts.
    Localization* subscribedTo_ = nullptr;
    ScopedListener localeListener_;
};

}  // namespace engine
