#pragma once
// Registers every asset the battle builds in code: each element's object template under its
// address. Called once from the game layer's RegisterGameAssets, before the catalogue is read;
// again after a test reset. One line per template, next to its owner's include.
namespace Orrin::Game::Quillon::Battle {

void RegisterBattleAssets();

} // namespace Orrin::Game::Quillon::Battle
