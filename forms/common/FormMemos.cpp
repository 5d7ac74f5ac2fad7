/*
 * Holds the reset points for the forms' shared memos: a new document re-arms only its three
 * question flags, a full reset clears everything.
 */
#include "forms/common/FormMemos.h"

namespace modVxw {

void NewDesignDocument() {
    ConsLoadAskedA = "N";
    ZeroUdlAskedA = "N";
    ZeroUdlAskedB = "N";
}

void ResetFormMemos() {
    ConsLoadAskedB.clear();
    ConsLoadAskedC.clear();
    FireRatingChanged = FixedString<1>{};
    FireRatingOnFocus.clear();
    SpanOnFocus = ConsLoadOnFocus = DeadLoadOnFocus = SuperLoadOnFocus = 0;
    NewDesignDocument();
}

} // namespace modVxw
