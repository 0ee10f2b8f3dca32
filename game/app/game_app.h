// Starts the game on the engine and runs it as the command line asks: in a window, headless for a
// number of frames, replaying a script, autoplaying a level, or checking the scene documents.
#pragma once
#include <string>

#include "engine/app/engine.h"
#include "game/app/options.h"

namespace mw {

// Every game class that scene documents may name.
void RegisterGameClasses(eng::ClassRegistry& registry);
// Points the effects' sound and shake hooks at the sound player and the running level.
void ConnectGameHooks();

// Checks every scene document; prints each problem and returns the number of problems.
int CheckScenes(eng::Engine& engine);

// Runs the game; returns the process exit code.
int RunGame(const Options& options, const std::string& exePath);

}  // namespace mw
