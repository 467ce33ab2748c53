#pragma once
// The constructor dependencies of a registered type, declared inside the class:
// `using InjectDeps = engine::di::Deps<CardView, CardState>;`. The container resolves them left to
// right and constructs the type with one reference per entry, in that order.
namespace engine::di {

template <class... D> struct Deps {};

} // namespace engine::di
