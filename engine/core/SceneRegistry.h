#pragma once
// Scene builders by name and build index. Content registers them; scene names are
// only ever looked up here, never turned into file paths.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };

    // A second registration under the same name replaces the first.
    void Register(std::string name, int buildIndex, Builder build);
    const Entry* Find(const std::string& name) const;
    const Entry* FindByIndex(int buildIndex) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
