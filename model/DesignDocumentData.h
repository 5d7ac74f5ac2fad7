#pragma once
// What creating a design document does to the design data, in its order: the engine's
// design_done to "N"; the profiles loaded into the document's collection; the minimum-depth
// file opened; the form flags of modVxw to "N"; the five input modules reset. Any failure
// (missing or damaged reference file) propagates to the code creating the document; an empty
// profile data file, whose message has been shown, raises vxerr::AlreadyReported.

class ProfileCollection;

void ResetDesignData(ProfileCollection &profiles);
