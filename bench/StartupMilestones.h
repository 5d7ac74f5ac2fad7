#pragma once
// The lines the start-up driver (StartupDriver.cpp) writes to standard output as a program it is
// loaded into reaches each milestone, and how startup_bench loads it: as a Qt input plugin named
// in the environment of the programs it starts, so that the programs themselves carry nothing
// of the benchmark.

namespace startup {

inline constexpr const char *kMainWindowShown = "main window shown";
inline constexpr const char *kTitleShown = "title shown";
inline constexpr const char *kDesignWindowPainted = "design window painted";

// The plugin's folder below the benchmark's own, for QT_PLUGIN_PATH; Qt looks for input plugins
// in its "generic" folder.
inline constexpr const char *kDriverPluginFolder = "startup_driver";
// QT_QPA_GENERIC_PLUGINS: the driver, and with this argument it waits for the first design
// window (else it ends the program once the main window has painted).
inline constexpr const char *kDriverPlugin = "vxstartupdriver";
inline constexpr const char *kAwaitDesignWindow = "designwindow";

} // namespace startup
