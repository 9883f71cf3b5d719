// The story's route flag: which of two ways the story goes on after a
// scene, 0 from the start of the game until a scene title sets it to 0 or
// 1 (those title objects come with the cutscenes). The level exits that
// branch on it read it here.
#pragma once

// The flag's value: 0 unless a scene set it to 1 (never set reads 0).
double story_route();
