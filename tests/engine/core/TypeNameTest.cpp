/*
 * Checks that type names come out readable and fully qualified, both directly from a type_info and
 * inside a component's debug name.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace typenametest {
struct Marker {};
class Probe final : public engine::Component {};
} // namespace typenametest

namespace {

TEST(TypeName, ReadsAsWrittenInSource) {
    EXPECT_EQ(engine::TypeName::Of(typeid(typenametest::Marker)), "typenametest::Marker");
    EXPECT_EQ(engine::TypeName::Of(typeid(int)), "int");
}

class TypeNameScene : public enginetest::EngineFixture {};

TEST_F(TypeNameScene, ComponentDebugNamesCarryTheReadableTypeAndTheirObject) {
    auto& object = engine::SceneObject::Create("Holder");
    auto& probe = object.AddComponent<typenametest::Probe>();
    // rfind with position 0 can only match at the start, so this is a prefix test; the object's
    // name may stand anywhere.
    EXPECT_EQ(probe.DebugName().rfind("typenametest::Probe on ", 0), 0u) << probe.DebugName();
    EXPECT_NE(probe.DebugName().find("Holder"), std::string::npos) << probe.DebugName();
}

} // namespace
