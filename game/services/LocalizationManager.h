#pragma once
// The one way game code turns a table entry into a display text. Every lookup takes the
// caller's fallback literal and gives it back whenever the tables have nothing usable: no
// reference, no tables, a failing request (logged), no entry or the empty text.
//
// The lookups read nothing of the manager, so they are static: a caller reaching them before
// the manager exists gets the tables' text (or its fallback) rather than a crash. The manager
// itself is the persistent singleton that routes the records' texts through here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/SmartString.h"
#include "engine/ui/Text.h"
#include "game/core/records/LocText.h"

namespace game {

class LocalizationManager : public engine::Component {
public:
    inline static engine::Ref<LocalizationManager> Instance;

    // The reference's text in the selected language, its placeholders filled from args; the
    // fallback when the reference is absent or names no entry, or the tables give nothing usable.
    static std::string GetLocString(const LocText* reference, const std::string& fallback,
                                    const engine::SmartArgs& args = {});
    static std::string GetLocString(const LocText& reference, const std::string& fallback,
                                    const engine::SmartArgs& args = {});
    // The entry named by table and key, with no arguments; the fallback as above.
    static std::string GetLocString(const std::string& table, const std::string& key, const std::string& fallback);

    // The localized-text binding on that element looks its entry up again and rewrites the text.
    void SetTextLocString(engine::Text* textElement);

    void OnCreate() override;
    void OnDestroyed() override;

private:
    bool isInstance_ = false;
};

}  // namespace game
