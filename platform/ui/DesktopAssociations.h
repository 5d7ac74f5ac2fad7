#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The program the desktop opens a document with, read from the desktop's MIME database and
// its application entries (the freedesktop.org rules: mimeapps.list, then mimeinfo.cache).
namespace vx::ui {

// The MIME type of a file, by name and content; "" when it cannot be told.
std::string MimeTypeOfFile(const std::filesystem::path &file);

// The desktop entry id chosen for a MIME type (for example "org.gnome.Evince.desktop");
// "" when none is installed.
std::string DefaultDesktopEntryFor(const std::string &mimeType);

// The full path of the program that a desktop entry starts (its Exec line's first word,
// searched on PATH when it has no folder); "" when the entry or program is missing.
std::string ProgramOfDesktopEntry(const std::string &desktopEntryId);

// The program that opens this file; "" when none is registered or the file is missing.
std::string AssociatedProgramForFile(const std::filesystem::path &file);

// The program that opens this MIME type; "" when none is registered.
std::string AssociatedProgramForMimeType(const std::string &mimeType);

// Splits an Exec line into its words (quotes and backslash escapes removed).
std::vector<std::string> SplitExecLine(const std::string &exec);

} // namespace vx::ui
