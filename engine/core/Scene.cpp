/*
 * Keeps a scene's two lists: the owned objects, in no fixed order, and the roots, whose order
 * callers can read and change. Adopt and Release move ownership in and out and keep each object's
 * sceneIndex_ equal to its place.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& objectName) const {
    for (GameObject* r : roots_)
        if (r->name == objectName) return r;
    return nullptr;
}

int Scene::RootIndexOf(const GameObject& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::MoveRoot(GameObject& object, int index) {
    RemoveRoot(object);
    // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C. Too large an
    // index means the end.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &object);
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const std::size_t i = object.sceneIndex_;
    std::unique_ptr<GameObject> out = std::move(objects_[i]);
    // The last object fills the gap, so nothing else shifts: releasing index 1 of 5 puts the
    // object from 4 at 1.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->sceneIndex_ = i;
    }
    objects_.pop_back();
    return out;
}

void Scene::AddRoot(GameObject& object) { roots_.push_back(&object); }

void Scene::RemoveRoot(GameObject& object) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
}

}  // namespace engine
