#pragma once
// The open design's document object. Start-up creates the first; New and Open replace it.

#include <memory>

class clsMain;

extern std::unique_ptr<clsMain> g_objMain;
