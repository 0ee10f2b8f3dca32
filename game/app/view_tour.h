// Drives the running game through its screens for tools that look at them one by one (the gallery, the
// HUD clearance test): into a level, onto each of its views as a player first finds it, through the
// start screen, the level list and the windows. Each call runs game frames until what it asked for has
// settled, so a screenshot or a check taken next sees the screen at rest.
#pragma once
#include <string>
#include <vector>

#include "game/ui/window_type.h"

namespace eng {
class Engine;
}

namespace mw {

class View;

namespace tour {

// Levels whose scene documents exist (0 the intro … 16 the outro), in order.
std::vector<int> LevelScenes();

// Runs frames for `seconds` of game time.
void Settle(eng::Engine& engine, float seconds);

// Asks the game for level `id` and runs frames until it is up and faded in; false (with `error`) when
// it never comes.
bool EnterLevel(eng::Engine& engine, int id, std::string& error);

// Makes view `id` of the running level current as the player would first see it: a popup over the view
// it opens from, a disabled view enabled for the look, a running cut scene ended, and the passing HUD
// (story info, messages, the hint arrow) put away. False when the level has no such view.
bool ShowView(eng::Engine& engine, int id);

// The start screen, the level list and a window over the start screen.
bool ShowStartScreen(eng::Engine& engine);
bool ShowLevelList(eng::Engine& engine);
bool ShowWindow(eng::Engine& engine, WindowType type);
void CloseWindows(eng::Engine& engine);

// Every window the window manager shows, in the order the gallery shows them.
std::vector<WindowType> Windows();

}  // namespace tour
}  // namespace mw
