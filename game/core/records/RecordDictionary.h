#pragma once
// Records by id, in the order they were listed: the contents of a database record.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/records/BaseSo.h"

namespace game {

class RecordDictionary {
public:
    // False, and nothing changes, for none or an id already listed.
    bool Add(const BaseSo* record);

    // The record under `id`, or none; also none when it is not a T.
    template <class T = BaseSo>
    const T* Find(std::string_view id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : dynamic_cast<const T*>(items_[it->second]);
    }
    bool Contains(std::string_view id) const { return index_.find(id) != index_.end(); }

    // Listed order; never holds none.
    const std::vector<const BaseSo*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<const BaseSo*> items_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace game
