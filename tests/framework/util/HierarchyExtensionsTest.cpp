/*
 * Builds small object trees and checks the helpers that attach nodes, look up relatives and set
 * layers. The helpers accept either an object or its transform, so the tests mix both forms within
 * one tree. Attaching is judged by world and local values, lookups by the address of the object
 * returned, and layer changes by reading the layer of the objects in the tree.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/util/HierarchyExtensions.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using KestrelFramework::Fw::HierarchyExtensions;

class HierarchyExtensionsTest : public enginetest::EngineFixture {};

TEST_F(HierarchyExtensionsTest, AttachToKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent is both moved and scaled, so keeping the world pose and keeping the local pose
    // give clearly different numbers.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& keepsWorld = SceneObject::Create("KeepsWorld");
    keepsWorld.GetTransform().SetPosition({1, 2, 3});
    SceneObject& keepsLocal = SceneObject::Create("KeepsLocal");
    keepsLocal.GetTransform().SetPosition({1, 2, 3});

    // Without the third argument the world pose is kept; the next call passes false to keep the
    // local values.
    HierarchyExtensions::AttachTo(keepsWorld, parent.GetTransform());
    HierarchyExtensions::AttachTo(keepsLocal.GetTransform(), parent, false);

    EXPECT_EQ(keepsWorld.Parent(), &parent);
    // To stay at world x = 1 under this parent, the local x must become (1 - 10) / 2 = -4.5 and
    // the local scale 0.5.
    EXPECT_NEAR(keepsWorld.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(keepsWorld.GetTransform().LossyScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(keepsLocal.Parent(), &parent);
    EXPECT_EQ(keepsLocal.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // The local x of 1 is scaled by 2 and shifted by 10, which gives 12.
    EXPECT_NEAR(keepsLocal.GetTransform().Position().x, 12.0f, 1e-5f);
}

TEST_F(HierarchyExtensionsTest, LookupsAnswerForObjectsAndComponentsAlike) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = SceneObject::Create("Middle", &root);
    SceneObject& leaf = SceneObject::Create("Leaf", &middle);
    const engine::Transform& leafTransform = leaf.GetTransform();

    EXPECT_TRUE(HierarchyExtensions::HasChildren(root));
    EXPECT_FALSE(HierarchyExtensions::HasChildren(leafTransform));
    EXPECT_FALSE(HierarchyExtensions::HasParent(root));
    EXPECT_TRUE(HierarchyExtensions::HasParent(leafTransform));
    EXPECT_EQ(&HierarchyExtensions::ChildAt(root.GetTransform(), 0), &middle);
    EXPECT_EQ(HierarchyExtensions::ParentObject(leafTransform), &middle);
    // A root has no parent to return, so the answer is a null pointer, while RootObject of a root
    // is the root itself.
    EXPECT_EQ(HierarchyExtensions::ParentObject(root), nullptr);
    EXPECT_EQ(&HierarchyExtensions::RootObject(leafTransform), &root);
    EXPECT_EQ(&HierarchyExtensions::RootObject(root), &root);
    engine::LogCapture capture;
    // The root has one child, so index 1 is the first one out of range.
    EXPECT_THROW(HierarchyExtensions::ChildAt(root, 1), engine::AssertionFailure);
}

TEST_F(HierarchyExtensionsTest, SetLayerRecursiveReachesTheWholeSubtreeAndByNameOnlyTheObject) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& first = SceneObject::Create("First", &root);
    SceneObject& grandchild = SceneObject::Create("Grandchild", &first);
    SceneObject& second = SceneObject::Create("Second", &root);

    HierarchyExtensions::SetLayerRecursive(root.GetTransform(), "UI");
    // The list covers the start node, both of its children and a node two levels down.
    for (SceneObject* object : {&root, &first, &grandchild, &second}) {
        EXPECT_EQ(object->Layer(), engine::Layers::NameToLayer("UI")) << object->Name();
    }
    // Only this node changes; its child keeps the layer from the recursive call, which the check
    // on grandchild relies on.
    HierarchyExtensions::SetLayerByName(first, "Default");
    EXPECT_EQ(first.Layer(), 0);
    EXPECT_EQ(grandchild.Layer(), engine::Layers::NameToLayer("UI"));
    // The numeric form walks the subtree too, so it overwrites the mixed layers left by the calls
    // above.
    HierarchyExtensions::SetLayerRecursive(root, 3);
    EXPECT_EQ(grandchild.Layer(), 3);

    // An unknown name is -1, which the engine refuses as a layer.
    engine::LogCapture capture;
    EXPECT_THROW(HierarchyExtensions::SetLayerByName(root, "NoSuchLayer"), engine::AssertionFailure);
    // The refused call leaves the layer at 3, the value from the last successful call.
    EXPECT_EQ(root.Layer(), 3);
}

} // namespace
