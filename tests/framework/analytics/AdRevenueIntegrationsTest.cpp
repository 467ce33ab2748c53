/*
 * Checks that seven listener registrations have no lasting effect on the callback they receive.
 * Both callbacks share one token, so its reference count shows whether a registration stored a
 * callback and its value shows whether one was run. Compile-time checks on three of the types
 * follow, which stop the build instead of failing a test run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Component.h"
#include "framework/analytics/AdRevenueIntegrationConstants.h"
#include "framework/analytics/BiddingImpressionIntegration.h"
#include "framework/analytics/GAHyperBidIntegration.h"
#include "framework/analytics/ImpressionIntegrationSettings.h"
#include "framework/analytics/ImpressionLevelRevenueIntegration.h"
#include "framework/analytics/MediationImpressionIntegration.h"
#include "framework/analytics/NetworkImpressionIntegration.h"
#include "framework/analytics/PaidEventRevenueIntegration.h"
#include "framework/analytics/WaterfallImpressionIntegration.h"

namespace {

namespace Fw = KestrelFramework::Fw;

// Each registration is handed a callback that holds a token and counts its calls: an integration
// that kept the callback would keep the token alive, one that called it would count.
TEST(AdRevenueIntegrations, RegistrationsNeitherKeepNorCallTheCallback) {
    auto token = std::make_shared<int>(0);
    auto one = [token](const std::string&) { ++*token; };
    auto two = [token](const std::string&, const std::string&) { ++*token; };
    // The wrappers capture by reference, so building this table copies neither callback. The token
    // has three owners here: the local variable and the copies inside one and two.
    const std::function<void()> registrations[] = {
        [&] { Fw::GAHyperBidIntegration::ListenForImpressions(one); },
        [&] { Fw::MediationImpressionIntegration::ListenForImpressions(one); },
        [&] { Fw::BiddingImpressionIntegration::ListenForImpressions(one); },
        [&] { Fw::WaterfallImpressionIntegration::ListenForImpressions(one); },
        [&] { Fw::ImpressionLevelRevenueIntegration::ListenForImpressions(two); },
        [&] { Fw::PaidEventRevenueIntegration::ListenForPaidEvents(two); },
        [&] { Fw::NetworkImpressionIntegration::ListenForImpressions(two); },
    };
    // The baseline is read once both callbacks exist. A copy made during a registration does no
    // harm as long as it is gone before the comparison after the loop.
    const long held = token.use_count();
    for (const auto& registration : registrations) {
        registration();
    }
    EXPECT_EQ(token.use_count(), held);
    EXPECT_EQ(*token, 0);
}

static_assert(std::is_base_of_v<engine::Component, Fw::GAHyperBidIntegration>);
static_assert(std::is_empty_v<Fw::ImpressionIntegrationSettings>);
static_assert(std::is_empty_v<Fw::AdRevenueIntegrationConstants>);

} // namespace
