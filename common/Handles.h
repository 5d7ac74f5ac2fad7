#pragma once
// Handles of windows, drawing surfaces and bitmaps as the common library's window members
// take them. The core only passes them along; the window half of the library (common/ui)
// gives them their meaning. 0 is "none"; a window handle of -1 stands for the desktop.

#include <cstdint>

using WindowHandle = std::intptr_t;
using DeviceContextHandle = std::intptr_t;
using BitmapHandle = std::intptr_t;
