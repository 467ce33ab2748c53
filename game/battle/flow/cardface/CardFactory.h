#pragma once
// The battle scope's card face factory (a singleton registered .As<ICardFactory>()). It warms the
// nine face assets when it is made (each warm-up builds its face's prototype, so the faces' art is
// read then and not by the first face shown) and loads each level's face asset once, under its own token, so
// a caller that gives up never spoils the load for the next card; a failed or cancelled load is
// forgotten and the next request tries again. Every load handle it takes (the warm-ups and the
// cached faces) is given back in Dispose, which the battle scope runs at its end. It owns none of
// the faces it makes: each face's scope ends with its view.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/flow/cardface/ICardFactory.h"

namespace Orrin::Game::Quillon::Battle {

class CardFactory final : public engine::Object, public ICardFactory {
public:
    static constexpr int PreloadCount = 9;

    CardFactory();
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; } // the battle scope's

    engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param,
                                                    engine::CancellationToken ct) override;
    // Cancels the loads still running and gives back every handle taken. Idempotent.
    void Dispose();

private:
    using FaceTemplate = std::shared_ptr<engine::ObjectTemplate>;
    // The label's load, made on first use; it forgets a failure, so the next request loads again.
    engine::AsyncLazy<FaceTemplate>& LoadFor(const std::string& label);
    engine::Task<FaceTemplate> LoadFaceAsync(std::string label, engine::CancellationToken ct);
    engine::Task<void> PreloadAsync(std::string label, engine::CancellationToken ct);
    void Hold(const std::string& label);

    engine::di::Resolver* resolver_ = nullptr; // valid until Dispose: the scope that made this ends it
    engine::CancellationTokenSource cancellation_;
    std::map<std::string, std::unique_ptr<engine::AsyncLazy<FaceTemplate>>>
        faces_;                            // by label; entries are never removed
    std::vector<std::string> heldHandles_; // one entry per handle taken
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
