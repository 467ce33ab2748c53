#include "engine/core/Object.h"

#include <typeinfo>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {
std::uint64_t nextSerial = 1;
std::vector<std::unique_ptr<Object>>& Graveyard() {
    static std::vector<std::unique_ptr<Object>> graveyard;
    return graveyard;
}
// Objects released while no engine steps (a test without one) wait here for the next sweep: a
// test starts with only what a frame still pins.
TestResetEntry graveyardReset{"engine::Object graveyard", [] { detail::Sweep(false); }};
} // namespace

Object::Object() : core_(std::make_shared<detail::ObjectCore>()) {
    core_->serial = nextSerial++;
}

Object::~Object() {
    core_->destroyed = true;
}

std::string Object::DebugName() const {
    return TypeName::Of(typeid(*this));
}

void ObjectDeleter::operator()(Object* object) const {
    if (!object) {
        return;
    }
    object->MarkDestroyed();
    detail::Bury(std::unique_ptr<Object>(object));
}

namespace detail {

void Bury(std::unique_ptr<Object> object) {
    object->Core()->destroyed = true;
    Graveyard().push_back(std::move(object));
}

void Sweep(bool all) {
    // Freeing one object can bury others (its members), so loop until nothing more goes.
    auto& graveyard = Graveyard();
    bool freed = true;
    while (freed) {
        freed = false;
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(graveyard);
        for (auto& object : batch) {
            if (all || !object->IsPinned()) {
                object.reset();
                freed = true;
            } else {
                graveyard.push_back(std::move(object));
            }
        }
    }
}

std::size_t BuriedCount() {
    return Graveyard().size();
}

} // namespace detail

} // namespace engine
