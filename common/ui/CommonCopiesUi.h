#pragma once
// The window members whose copies in some controls behave differently, each under its own
// name (see common/CommonCopies.h for the others):
//
//   API_TransBltLabels   label, check box and option button controls

#include <cstdint>

#include "common/Handles.h"

namespace common_copies {

// As clsWinAPI::API_TransBlt without scaling: DestWidth x DestHeight pixels of the bitmap from
// (SourceLeft, SourceTop) at their own size; the surface's smoothing is left alone.
void API_TransBltLabels(DeviceContextHandle DestDC, BitmapHandle SourceBitmap, int32_t DestLeft,
                        int32_t DestTop, int32_t DestWidth, int32_t DestHeight, int32_t SourceLeft,
                        int32_t SourceTop, int32_t TransparentColor);

} // namespace common_copies
