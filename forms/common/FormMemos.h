#pragma once
// What the design forms remember between their events: whether the open design's
// construction-load and zero-UDL questions are still to be asked (a flag reading "N" asks
// again), whether the fire rating changed, and the value a box held when it took the focus, so
// that leaving it changed can tell the question to be asked again. The forms of both modes
// share them; nothing else reads them.

#include <string>

#include "enginedata/FixedString.h"

namespace modVxw {

// As the first design document of the program leaves them: its questions still to be asked.
inline std::string ConsLoadAskedA = "N";
inline std::string ConsLoadAskedB, ConsLoadAskedC;
inline std::string ZeroUdlAskedA = "N", ZeroUdlAskedB = "N";
inline FixedString<1> FireRatingChanged;
inline std::string FireRatingOnFocus;
inline float SpanOnFocus = 0;
inline float ConsLoadOnFocus = 0;
inline float DeadLoadOnFocus = 0;
inline float SuperLoadOnFocus = 0;

// A new design document replaced the open one (New, Open): its construction-load and zero-UDL
// questions are to be asked again.
void NewDesignDocument();

// Every memo as the program's first design document leaves it (between independent tests).
void ResetFormMemos();

} // namespace modVxw
