/*
 * Owns the process-wide common objects. Creation fills only the missing ones and builds the error
 * log from g_objCommon; release resets the log first and the common object last.
 */
#include "common/Globals.h"

std::unique_ptr<clsCommon> g_objCommon;
std::unique_ptr<clsWinAPI> g_objWinAPI;
std::unique_ptr<clsErrorLog> g_objErrorLog;

void CreateGlobalObjects() {
    if (!g_objCommon)
        g_objCommon = std::make_unique<clsCommon>();
    if (!g_objWinAPI)
        g_objWinAPI = std::make_unique<clsWinAPI>();
    if (!g_objErrorLog)
        g_objErrorLog = std::make_unique<clsErrorLog>(*g_objCommon);
}

void ReleaseGlobalObjects() {
    g_objErrorLog.reset();
    g_objWinAPI.reset();
    g_objCommon.reset();
}
