#pragma once
// What creating a design document does to the design data, in its order: the engine's
// design_done to "N"; the profiles loaded into the document's collection; the minimum-depth
// file opened; FireInputComplete to "N"; the five input modules reset. The design forms keep
// their own memos of the questions they asked and reset them for a new document themselves.
// Any failure (missing or damaged reference file) propagates to the code creating the
// document; an empty profile data file, whose message has been shown, raises
// vxerr::AlreadyReported.

#include "enginedata/FixedString.h"

class ProfileCollection;

namespace modVxw {
// "Y" once a design form has stored the design's fire inputs; kept in the design file.
inline FixedString<1> FireInputComplete;
} // namespace modVxw

void ResetDesignData(ProfileCollection &profiles);
