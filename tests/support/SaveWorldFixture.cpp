#include "support/SaveWorldFixture.h"

#include <unistd.h>

#include "engine/save/SaveFlushSystem.h"

namespace testing_support {

SaveWorldFixture::SaveWorldFixture(const std::string& label) {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("duskfall-" + label + "-" + std::to_string(::getpid()) + "-" + (info != nullptr ? info->name() : "") +
            "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    OpenStore();
}

SaveWorldFixture::~SaveWorldFixture() {
    world_.reset();
    engine::SaveStore::SetCurrent(nullptr);
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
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
