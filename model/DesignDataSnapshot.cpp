/*
 * Copies the five input modules' fields when constructed and puts each back through its module's
 * RestoreState on Restore.
 */
#include "model/DesignDataSnapshot.h"

DesignDataSnapshot::DesignDataSnapshot()
    : deck_(deck::SaveState()), loads_(loads::SaveState()), udl_(UDL::SaveState()),
      fire_(fire::SaveState()), partialLoads_(PaIn::SaveState()) {}

void DesignDataSnapshot::Restore() const {
    deck::RestoreState(deck_);
    loads::RestoreState(loads_);
    UDL::RestoreState(udl_);
    fire::RestoreState(fire_);
    PaIn::RestoreState(partialLoads_);
}
