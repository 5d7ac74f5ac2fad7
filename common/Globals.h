#pragma once
// The executable's shared common-library objects. Start-up creates them before anything else
// and they live until the process ends; the design data and the engine assume they exist.

#include <memory>

#include "common/clsCommon.h"
#include "common/clsErrorLog.h"
#include "common/clsWinAPI.h"

extern std::unique_ptr<clsCommon> g_objCommon;
extern std::unique_ptr<clsWinAPI> g_objWinAPI;
extern std::unique_ptr<clsErrorLog> g_objErrorLog;

// Creates g_objCommon, g_objWinAPI and g_objErrorLog in that order (the log needs the first).
// Objects that exist already are kept.
void CreateGlobalObjects();
// Releases them in the reverse order; for tests.
void ReleaseGlobalObjects();
