#include "support/SaveWorldFixture.h"

#include "engine/save/SaveFlushSystem.h"

namespace testing_support {

SaveWorldFixture::SaveWorldFixture(const std::string& label) : folder_(label), dir_(folder_.path()) { OpenStore(); }

SaveWorldFixture::~SaveWorldFixture() {
    world_.reset();
    engine::SaveStore::SetCurrent(nullptr);
    store_.reset();
}

void SaveWorldFixture::OpenStore() {
    store_ = std::make_unique<engine::SaveStore>(dir_);
    store_->Open();
    engine::SaveStore::SetCurrent(store_.get());
    world().AddSystem(std::make_unique<engine::SaveFlushSystem>(*store_));
}

void SaveWorldFixture::Relaunch() {
    world_.reset();
    engine::SaveStore::SetCurrent(nullptr);
    store_.reset();
    world_ = std::make_unique<engine::World>();
    OpenStore();
    PrepareWorld();
}

std::unique_ptr<engine::SaveStore> SaveWorldFixture::ReadBack() const {
    auto copy = std::make_unique<engine::SaveStore>(dir_);
    copy->Open();
    return copy;
}

}  // namespace testing_support
