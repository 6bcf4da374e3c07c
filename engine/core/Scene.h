/*
 * Keeps a scene's objects in an owning list and its roots in a second, ordered one. Through
 * friendship the world can put objects in and take them out, while other code reads and reorders
 * the roots.
 */
#pragma once
// A loaded scene owns its game objects; they die with it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle);
    // Defined in the .cpp, where GameObject is complete and the owning pointers can delete it.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // First root object of that name, or null.
    GameObject* FindRoot(const std::string& objectName) const;

    int RootIndexOf(const GameObject& object) const;
    void MoveRoot(GameObject& object, int index);

private:
    friend class World;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Borrowed pointers; their order is what RootIndexOf reports and MoveRoot changes.
    std::vector<GameObject*> roots_;
};

}  // namespace engine
