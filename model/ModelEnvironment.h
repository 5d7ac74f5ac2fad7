#pragma once
// What the data model needs from its surroundings: where the reference data and the per-user
// files are, and a way to show a message. The application installs the real services at
// start-up; tests point the folders at temporary ones.

#include <filesystem>
#include <functional>
#include <string>

// Folder of DECKPROP.BIN and MINDEPTH.BIN: the program folder unless overridden.
std::filesystem::path ReferenceDataFolder();
void SetReferenceDataFolder(std::filesystem::path folder); // empty path restores the default

// The per-user folder ($XDG_CONFIG_HOME/VXDesign, default ~/.config/VXDesign), created on demand.
std::filesystem::path PerUserDataFolder();

// Shows a message box with the critical icon. Without an installed handler the text goes to
// the design trace sink so it is never silently lost.
void ShowCriticalMessage(const std::string &text, const std::string &title);
void SetCriticalMessageHandler(
    std::function<void(const std::string &text, const std::string &title)> handler);
