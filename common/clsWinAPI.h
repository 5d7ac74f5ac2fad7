#pragma once
// Thin wrappers of platform services: settings files, system folders, temporary files, the
// desktop's "open with", windows and bitmaps. Members are listed in the library's fixed member
// order; a property with a getter and a setter is an overloaded pair, getter first.
//
// Members marked [ui] are defined in common/ui (target vx_common_ui); the settings-file members
// are defined in common/ (vx_common) and need no Qt. None of the members raises: a failing
// call shows only in its answer.

#include <cstdint>
#include <string>

#include "common/Handles.h"
#include "platform/Variant.h"
#include "platform/VbDate.h"

class clsWinAPI {
public:
    // 1 [ui] The parent window, or the desktop when it has none.
    WindowHandle API_Parent(WindowHandle hwnd) const;

    // 2 The value of a key of a settings file, read through a 1024-character buffer: an absent
    // file, section or key gives Default, an empty value "", a longer value its first 1023
    // characters.
    std::string API_PrivateProfileString(const std::string &FileName,
                                         const std::string &ApplicationName,
                                         const std::string &KeyName,
                                         const std::string &Default) const;
    // 3 Writes the value, creating file, section and key as needed (Default is not used).
    void API_PrivateProfileString(const std::string &FileName, const std::string &ApplicationName,
                                  const std::string &KeyName, const std::string &Default,
                                  const std::string &NewValue) const;
    // 4 The leading signed whole number of the value; Default when the key is absent, 0 when
    // the value does not begin with a number.
    int32_t API_PrivateProfileInt(const std::string &FileName, const std::string &ApplicationName,
                                  const std::string &KeyName, int32_t Default) const;
    // 5 Writes the number as decimal text (Default is not used).
    void API_PrivateProfileInt(const std::string &FileName, const std::string &ApplicationName,
                               const std::string &KeyName, int32_t Default, int32_t NewValue) const;

    // 6 [ui] Cuts or lengthens an existing file to NewFileLen bytes; nonzero on success.
    int32_t API_TruncateFile(const std::string &FileName, int32_t NewFileLen) const;
    // 7-10 [ui] System folders; the temporary folder ends with a separator.
    std::string API_GetWindowsDirectory() const;
    std::string API_GetSystemDirectory() const;
    std::string API_GetProgramFilesDirectory() const;
    std::string API_TempPath() const;
    // 11 [ui] A temporary file name in PathName (the temporary folder when empty, which is
    // written back); Unique 0 creates the empty file. FileHandle receives the number used
    // unless it is -1.
    std::string API_TempFileName(std::string &PathName, const std::string &PrefixString,
                                 int32_t Unique, int32_t &FileHandle) const;
    // 12 [ui] The program that opens FileName, or "".
    std::string API_FindExecutable(const std::string &FileName,
                                   const std::string &DefaultDirectory) const;
    // 13 Makes the settings file complete on disk (every write already is).
    void API_FlushPrivateProfile(const std::string &FileName) const;
    // 14 [ui] Opens a document or address with the desktop; > 32 on success.
    int32_t API_ShellExecute(const std::string &FileName, WindowHandle hwnd,
                             const std::string &Operation, const std::string &Parameters,
                             const std::string &Directory, int32_t ShowCmd) const;

    // 15 [ui] The window in the given relation (5 first child, 2 next) to hwnd (-1: desktop).
    WindowHandle Window(int32_t Relationship, WindowHandle hwnd) const;
    // 16 [ui] The caption of a window.
    std::string WindowText(WindowHandle hwnd) const;
    // 17 [ui] True when a top-level window's caption contains the text, else Empty.
    vx::Variant IsWindowOpen(const std::string &FullOrPartialCaption, bool IgnoreCase) const;
    // 18 [ui] Brings the first window whose caption contains the text to the front.
    void AppActivate(const std::string &FullOrPartialCaption, bool IgnoreCase) const;

    // 19-23 [ui] Bitmap drawing.
    void API_BitBlt(DeviceContextHandle DestDC, BitmapHandle SourceBitmap, int32_t DestLeft,
                    int32_t DestTop, int32_t DestWidth, int32_t DestHeight, int32_t SourceLeft,
                    int32_t SourceTop) const;
    void API_StretchBlt(DeviceContextHandle DestDC, BitmapHandle SourceBitmap, int32_t DestLeft,
                        int32_t DestTop, int32_t DestWidth, int32_t DestHeight, int32_t SourceLeft,
                        int32_t SourceTop, int32_t SourceWidth, int32_t SourceHeight) const;
    void API_TransBlt(DeviceContextHandle DestDC, BitmapHandle SourceBitmap, int32_t DestLeft,
                      int32_t DestTop, int32_t DestWidth, int32_t DestHeight, int32_t SourceLeft,
                      int32_t SourceTop, int32_t TransparentColor) const;
    int32_t API_BmpHeight(BitmapHandle SourceBitmap) const;
    int32_t API_BmpWidth(BitmapHandle SourceBitmap) const;

    // 24 [ui] Gives a check box or option button the push-button look.
    void API_ChkToCmd(WindowHandle hwnd) const;
    // 25 [ui] The client area window of a multiple-document window, 0 when none.
    WindowHandle API_MdiClientWindowHandle(WindowHandle MdiWindowHandle) const;
    // 26 [ui] The full path of the running executable.
    std::string API_ExePath() const;
    // 27 [ui] The file's creation (birth) time to the second, local time.
    vx::Date FileCreationDateTime(const std::string &PathName) const;
};
