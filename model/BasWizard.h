#pragma once
// New-design resets used by the design-file reader and the entry forms, the minimum depth for
// fire, and the start mode (wizard or expert form) kept in the application settings file.

#include <filesystem>
#include <functional>
#include <string>

namespace basWizard {

// Puts the inputs that only a composite design uses back to their new-design values.
void ResetCompositeOnlyInputs();

// Switches the fire reinforcement to mesh only.
void ResetFireReinforcement();

// Minimum slab depth (mm) for deck.qs_fire_rate, deck.ProfileType and deck.ConcreteType from
// the minimum-depth file, or 0 when the file has no such record. The matched record becomes
// the engine's mindepth_rec; after a miss mindepth_rec is cleared and flagged unmatched.
float MinimumDepthForFire();

// The stored start mode: the wizard opens only when this is exactly "True".
std::string DefaultToWizard();
void SetDefaultToWizardTrue();
void SetDefaultToWizardFalse();

// The application settings file and its section (named after the program title). The
// application object installs its own; until then the per-user VXDesign.INI, section
// "Velantrix Design Software".
void SetApplicationIniSource(std::function<std::filesystem::path()> path, std::string section);
// The settings file and section in use, for the other options kept beside the start mode.
std::filesystem::path ApplicationIniPath();
std::string ApplicationIniSection();

// Opens the minimum-depth file of the reference data folder for a new design document: reads
// it whole (once per process; the overload with a path reads it each time) and makes its first
// record the engine's mindepth_rec. A missing or empty file raises the application error 1000
// "Unable to Access File: MINDEPTH.BIN!" (source clsMain); no file is ever created. A damaged
// file, or one without a record for a shape, concrete and rating that the loaded profiles
// offer, raises vxerr::DataFileError with the message for a damaged file.
void OpenMinimumDepthFile();
void OpenMinimumDepthFile(const std::filesystem::path &minDepthFile);

} // namespace basWizard
