#pragma once
// The program's names: the title shown on the main window, in message boxes and used as the
// section of its settings file, and the file name (without extension) that names its settings,
// log and help files.

inline constexpr const char *kProgramTitle = "Velantrix Design Software";
inline constexpr const char *kProgramName = "VXDesign";
