/*
 * Adds an ordered list of lines to the base record; copying a group copies its lines, but their
 * actorSo pointers still lead to the same speaker records.
 */
#pragma once
// One dialogue: its lines in order.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"
#include "game/core/records/DialogueMatrix.h"

namespace game {

struct DialogueGroupSo : BaseSo {
    static constexpr std::string_view kKind = "DialogueGroupSo";

    std::vector<DialogueMatrix> dialogueMatrices;
};

template <class V>
void VisitFields(V& v, DialogueGroupSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("dialogueMatrices", r.dialogueMatrices);
}

void from_json(const nlohmann::json& j, DialogueGroupSo& r);
void to_json(nlohmann::json& j, const DialogueGroupSo& r);

}  // namespace game
