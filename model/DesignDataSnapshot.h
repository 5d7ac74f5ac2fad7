#pragma once
// A copy of the design's five input modules (deck, loads, UDL, fire and the partial loads) that
// can be put back whole: a design tried on changed inputs leaves the user's own inputs as they
// were. Only the input modules are copied; the engine's results are not.

#include <any>

class DesignDataSnapshot {
public:
    // Copies the five modules as they stand.
    DesignDataSnapshot();
    // Puts every field of the five modules back as it was copied.
    void Restore() const;

private:
    std::any deck_, loads_, udl_, fire_, partialLoads_;
};

// Each module's half of the copy: its fields as one value, and putting them back.
namespace deck {
std::any SaveState();
void RestoreState(const std::any &state);
} // namespace deck
namespace loads {
std::any SaveState();
void RestoreState(const std::any &state);
} // namespace loads
namespace UDL {
std::any SaveState();
void RestoreState(const std::any &state);
} // namespace UDL
namespace fire {
std::any SaveState();
void RestoreState(const std::any &state);
} // namespace fire
namespace PaIn {
std::any SaveState();
void RestoreState(const std::any &state);
} // namespace PaIn
