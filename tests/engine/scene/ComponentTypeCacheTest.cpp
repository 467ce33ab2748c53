/*
 * Compares the cached lookup of a component by type with dynamic_cast, over component classes that
 * place the wanted interface at different spots in the object. One object gets a component of each
 * class, and the check runs per requested type, so one run covers found, not found and ambiguous
 * cases. The typed lookups of the scene object are then checked for order and for pointers that
 * lead to the right fields.
 */
#include "engine/scene/ComponentTypeCache.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::SceneObject;

// Interfaces placed so that the step from the Component subobject to them differs by type: first
// base, last base, reached through a virtual base, and reached twice (ambiguous, so no match).
struct ITag {
    virtual ~ITag() = default;
    virtual int Tag() const = 0;
};
struct IShared {
    virtual ~IShared() = default;
    int shared = 7;
};
struct ILeft : virtual IShared {
    int left = 1;
};
struct IRight : virtual IShared {
    int right = 2;
};
struct ITwice {
    virtual ~ITwice() = default;
};
struct TwiceA : ITwice {};
struct TwiceB : ITwice {};

class Plain : public Component {};
class TagFirst : public ITag, public Component {
public:
    int Tag() const override { return 1; }
};
class TagLast : public Component, public ITag {
public:
    int Tag() const override { return 2; }
};
class Diamond : public Component, public ILeft, public IRight {};
class Twice : public Component, public TwiceA, public TwiceB {};
class TagLastChild : public TagLast {};

using ComponentTypeCacheTest = enginetest::EngineFixture;

// Comparing pointers, not just success, also catches a match that was adjusted to the wrong
// subobject.
template <class T> void ExpectSameAsDynamicCast(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        T* expected = dynamic_cast<T*>(component.get());
        // The first read fills the cache, the second reads it back.
        EXPECT_EQ(SceneObject::Match<T>(*component), expected) << component->DebugName();
        EXPECT_EQ(SceneObject::Match<T>(*component), expected) << component->DebugName();
    }
}

TEST_F(ComponentTypeCacheTest, LookupsAnswerWhatDynamicCastAnswersForEveryLayout) {
    SceneObject& object = SceneObject::Create("mixed");
    object.AddComponent<Plain>();
    object.AddComponent<TagFirst>();
    object.AddComponent<TagLast>();
    object.AddComponent<Diamond>();
    object.AddComponent<Twice>();
    object.AddComponent<TagLastChild>();
    // A second instance of a class already seen, so its answer rests on the cached result being
    // valid at another address.
    object.AddComponent<TagFirst>();
    ExpectSameAsDynamicCast<ITag>(object);
    ExpectSameAsDynamicCast<const ITag>(object);
    ExpectSameAsDynamicCast<IShared>(object);
    ExpectSameAsDynamicCast<ILeft>(object);
    ExpectSameAsDynamicCast<IRight>(object);
    ExpectSameAsDynamicCast<ITwice>(object);
    ExpectSameAsDynamicCast<TagLast>(object);
    ExpectSameAsDynamicCast<Component>(object);

    std::vector<int> tags;
    for (ITag* tag : object.GetComponents<ITag>()) {
        tags.push_back(tag->Tag());
    }
    // In the order of adding: TagFirst 1, TagLast 2, TagLastChild 2 by inheritance, TagFirst 1.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 2, 1}));
    ASSERT_NE(object.GetComponent<IShared>(), nullptr);
    EXPECT_EQ(object.GetComponent<IShared>()->shared, 7);
    EXPECT_EQ(object.GetComponent<IRight>()->right, 2);
    // Twice holds two ITwice subobjects, so the conversion is ambiguous and yields null.
    EXPECT_EQ(object.GetComponent<ITwice>(), nullptr);
}

} // namespace
