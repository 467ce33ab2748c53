/*
 * Pins which environment counts as production, that the current build reports it, and the exact
 * name strings, so a renamed value fails here.
 */
#include "framework/platform/BuildEnvironment.h"

#include <gtest/gtest.h>

namespace {

using KestrelFramework::Fw::BuildEnvironment;
using Type = BuildEnvironment::EnvironmentType;

TEST(BuildEnvironment, OnlyProductionIsProductionAndThisBuildIsOne) {
    EXPECT_EQ(BuildEnvironment::Current(), Type::Production);
    EXPECT_TRUE(BuildEnvironment::IsProduction(BuildEnvironment::Current()));
    EXPECT_FALSE(BuildEnvironment::IsProduction(Type::Release));
    EXPECT_FALSE(BuildEnvironment::IsProduction(Type::Debug));
}

TEST(BuildEnvironment, NamesAreTheAnalyticsValues) {
    EXPECT_EQ(BuildEnvironment::Name(Type::Production), "Production");
    EXPECT_EQ(BuildEnvironment::Name(Type::Release), "Release");
    EXPECT_EQ(BuildEnvironment::Name(Type::Debug), "Debug");
    // The number is pinned too, so putting another enumerator ahead of Debug shows up here.
    EXPECT_EQ(static_cast<int>(Type::Debug), 2);
}

} // namespace
