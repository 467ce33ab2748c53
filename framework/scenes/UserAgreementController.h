#pragma once
// Backs the user agreement screen: its agree button records the player's agreement in the local
// store and its close button removes the screen's own scene. Lives on an object of that screen;
// the store must be open (the context opens it at start-up). Deliberately outside the framework's
// namespace: content scenes refer to it by its bare name.
#include <string_view>

#include "engine/scene/Component.h"

class UserAgreementController : public engine::Component {
public:
    // The store key of the agreement flag (a bool). Nothing in the framework reads it back.
    static constexpr std::string_view PrivacyPolicyAgreed = "Fw.PrivacyPolicyAgreed";

    // Sets the flag to true in memory; it reaches the file with the store's next write.
    void PrivacyPolicyAgree();
    // Fire and forget, see RemoveSelfSceneAsync: failures are logged as the routine's errors.
    void RemoveSelfScene();
};
