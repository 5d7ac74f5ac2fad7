#pragma once
// Moving a design between the data model and a DesignFileRecord, by the rules of the stored
// values: how texts, make-up loads, partial loads and switches are written and read back.

#include <string>

#include "shell/designfile/DesignFileRecord.h"

class ProfileCollection;

namespace designfile {

// The open design as a record: every input of the data model and modVxw.FireInputComplete.
DesignFileRecord CaptureDesign();

// Gives a checked record to the data model of a freshly reset design, field by field in file
// order. The stored profile name is matched against the profile list exactly, else by its
// first four characters (the first such profile replaces it), else it stays as stored. Only a
// stored 1 makes ModifyDesignDefaults True; FibreDosage 0 reads 30, a reduction factor of 0
// reads 1. A permanent-shuttering design (CompositeDesign "N") then gets the composite-only
// inputs back at their defaults.
void ApplyDesign(const DesignFileRecord &record, const ProfileCollection &profiles);

// What the user is told on opening a record the loaded profile data cannot design, or empty
// when they can: the data hold no record of the profile and gauge it names (a gauge withdrawn,
// a profile of other profile data). The profile is matched as ApplyDesign matches it and the
// gauge as the forms' gauge lists show it (two decimals); a blank gauge is told as none. Such a
// design opens with its names as stored and the forms choose no gauge for it, so it is never run
// on a record it did not name.
std::string UnheldDeck(const DesignFileRecord &record, const ProfileCollection &profiles);

} // namespace designfile
