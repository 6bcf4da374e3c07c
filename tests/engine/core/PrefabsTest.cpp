// Templates named by data: found by name, replaced by a second registration, and refused
// without a name or a factory.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Prefabs.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class PrefabsTest : public testing_support::WorldFixture {};

// The factory keeps the raw builds pointer and not a copy of its text, so that text has to live as
// long as the prefab; the string literals passed in these tests do.
Prefab Named(const char* name, const char* builds) {
    return Prefab{name, [builds](GameObject* parent) { return CreateObject(builds, parent); }};
}

TEST_F(PrefabsTest, ATemplateIsFoundByItsNameAndASecondRegistrationReplacesIt) {
    EXPECT_EQ(Prefabs::Find("prefabs_test_lamp"), nullptr);
    Prefabs::Register(Named("prefabs_test_lamp", "Lamp"));
    const Prefab* found = Prefabs::Find("prefabs_test_lamp");
    ASSERT_NE(found, nullptr);
    GameObject* parent = CreateObject("Parent");
    EXPECT_EQ(Instantiate(*found, parent)->name, "Lamp");

    Prefabs::Register(Named("prefabs_test_lamp", "Brighter Lamp"));
    // The second registration has to overwrite the stored template in place. The old pointer is
    // used again right below, and it must now build "Brighter Lamp".
    EXPECT_EQ(Prefabs::Find("prefabs_test_lamp"), found) << "a pointer handed out stays good";
    EXPECT_EQ(Instantiate(*found, parent)->name, "Brighter Lamp");
}

TEST_F(PrefabsTest, ATemplateWithoutANameOrAFactoryIsNotStored) {
    Prefabs::Register(Prefab{"", [](GameObject* parent) { return CreateObject("x", parent); }});
    Prefabs::Register(Prefab{"prefabs_test_empty", {}});
    EXPECT_EQ(Prefabs::Find(""), nullptr);
    EXPECT_EQ(Prefabs::Find("prefabs_test_empty"), nullptr);
    // Two refusals, one for the empty name and one for the empty factory, share the same message,
    // hence the count of 2.
    EXPECT_EQ(log.Count("a template without a name or a factory is not stored"), 2);
}

}  // namespace
