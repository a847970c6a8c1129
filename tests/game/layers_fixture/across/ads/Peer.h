#pragma once
// Fixture of the game's layer check: a folder of the same level as vettools.
