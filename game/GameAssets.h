#pragma once
// What the game layer adds at start-up: the loader of its master tables ("master-table" entries), the
// manager templates the project's manager list names (the sound manager, the application root),
// its application-wide registrations (the save data manager) and the battle's scene. The one place
// above the battle that names it, so the data folders stay below it. Call once before the catalogue
// is read and the root scope is built; again after a test reset.
namespace Orrin::Game {

void RegisterGameAssets();

} // namespace Orrin::Game
