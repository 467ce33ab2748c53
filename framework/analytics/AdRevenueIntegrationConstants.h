#pragma once
// Would hold the fixed texts of the ad-revenue integrations; they do nothing here, so it has none.
namespace KestrelFramework::Fw {

class AdRevenueIntegrationConstants {};

} // namespace KestrelFramework::Fw
