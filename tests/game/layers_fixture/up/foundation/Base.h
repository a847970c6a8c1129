#pragma once
// Fixture of the game's layer check: the bottom folder, included from above, which is allowed.
