#pragma once
// Would hold the settings of the ad-revenue integrations; they do nothing here, so it has none.
namespace KestrelFramework::Fw {

class ImpressionIntegrationSettings {};

} // namespace KestrelFramework::Fw
