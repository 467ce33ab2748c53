/*
 * Stores the player's agreement and removes the screen's scene as two separate actions, so
 * agreeing does not close the screen by itself.
 */
#include "framework/scenes/UserAgreementController.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/RemoveSelfScene.h"
#include "framework/storage/LocalPrefs.h"

void UserAgreementController::PrivacyPolicyAgree() {
    KestrelFramework::Fw::LocalPrefs::SetBool(PrivacyPolicyAgreed, true);
}

void UserAgreementController::RemoveSelfScene() {
    KestrelFramework::Fw::RemoveSelfSceneAsync(engine::Ref<engine::SceneObject>(GetSceneObject()))
        .ForgetAsRoutine();
}
