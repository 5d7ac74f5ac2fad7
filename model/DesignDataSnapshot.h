#pragma once
// A copy of the design's five input modules (deck, loads, UDL, fire and the partial loads) that
// can be put back whole: a design tried on changed inputs leaves the user's own inputs as they
// were. Only the input modules are copied; the engine's results are not.

#include "model/DesignInputFields.h"

class DesignDataSnapshot {
public:
    // Copies the five modules as they stand.
    DesignDataSnapshot();
    // Puts every field of the five modules back as it was copied.
    void Restore() const;

private:
    deck::Fields deck_;
    loads::Fields loads_;
    UDL::Fields udl_;
    fire::Fields fire_;
    PaIn::Fields partialLoads_;
};

// Each module's half of the copy: its fields as one record, and putting them back.
namespace deck {
Fields SaveState();
void RestoreState(const Fields &state);
} // namespace deck
namespace loads {
Fields SaveState();
void RestoreState(const Fields &state);
} // namespace loads
namespace UDL {
Fields SaveState();
void RestoreState(const Fields &state);
} // namespace UDL
namespace fire {
Fields SaveState();
void RestoreState(const Fields &state);
} // namespace fire
namespace PaIn {
Fields SaveState();
void RestoreState(const Fields &state);
} // namespace PaIn
