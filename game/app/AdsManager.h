#pragma once
// The ads facade the application root creates over the analytics hub during its start-up and hands
// out through ApplicationManager::AdsManager(). It keeps nothing of the hub and offers nothing yet;
// the root owns it.
namespace KestrelFramework::Fw {
class MediationManager;
}

namespace Orrin::Game {

class AdsManager {
public:
    explicit AdsManager(KestrelFramework::Fw::MediationManager* hub);
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;
};

} // namespace Orrin::Game
