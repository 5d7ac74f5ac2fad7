#pragma once
// What the print dialog is given and gives back, in the layout of the classic print-dialog
// records: the dialog record (flags, page limits and range, copies), the device-mode record
// (device name, orientation, copies, collation, duplex) and the device-names record (driver,
// device and port packed into one blank-padded text after fixed offsets). The desktop's
// dialog behind PrintDialogBackend reads and answers them; tests answer them from a script.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace shell {

// Dialog flags the program uses.
inline constexpr int32_t PD_SELECTION = 0x1;
inline constexpr int32_t PD_PAGENUMS = 0x2;
inline constexpr int32_t PD_NOSELECTION = 0x4;
inline constexpr int32_t PD_NOPAGENUMS = 0x8;
inline constexpr int32_t PD_COLLATE = 0x10;
inline constexpr int32_t PD_HIDEPRINTTOFILE = 0x100000;

// Device-mode fields the program fills.
inline constexpr int32_t DM_ORIENTATION = 0x1;
inline constexpr int32_t DM_COPIES = 0x100;
inline constexpr int32_t DM_DUPLEX = 0x1000;
inline constexpr int32_t DM_COLLATE = 0x8000;

struct PrintDlgRecord {
    int32_t lStructSize = 66;
    int32_t Flags = 0;
    uint16_t nFromPage = 0;
    uint16_t nToPage = 0;
    uint16_t nMinPage = 0;
    uint16_t nMaxPage = 0;
    uint16_t nCopies = 0;
};

struct DevModeRecord {
    static constexpr int kDeviceNameLength = 32;
    std::string dmDeviceName; // blank-padded to 32 characters
    int16_t dmSize = 122;
    int32_t dmFields = 0;
    int16_t dmOrientation = 0; // 1 portrait, 2 landscape
    int16_t dmCopies = 0;
    int16_t dmDuplex = 0;  // 1 simplex, 2 vertical (long edge), 3 horizontal (short edge)
    int16_t dmCollate = 0; // 1 collate
};

struct DevNamesRecord {
    static constexpr int kExtraLength = 100;
    static constexpr uint16_t kDriverOffset = 8;
    uint16_t wDriverOffset = 0;
    uint16_t wDeviceOffset = 0;
    uint16_t wOutputOffset = 0;
    uint16_t wDefault = 0;
    std::string extra; // driver, NUL, device, NUL, port, NUL, blank-padded to 100 characters

    // The record for a printer: offsets counted from the record's start (the four 16-bit
    // fields take the first 8 bytes). Texts too long for the 100 characters are cut.
    static DevNamesRecord For(const std::string &driver, const std::string &device,
                              const std::string &port);
    // The zero-terminated text at an offset; "" for an offset outside the record.
    std::string TextAt(uint16_t offset) const;
};

struct PrintDialogRequest {
    PrintDlgRecord dialog;
    DevModeRecord devMode;
    DevNamesRecord devNames;
    QWidget *owner = nullptr;
};

// One installed printer as the desktop names it.
struct InstalledPrinter {
    std::string deviceName;
    std::string driverName;
    std::string port;
};

// The desktop's printers and its print dialog.
class PrintDialogBackend {
public:
    virtual ~PrintDialogBackend() = default;
    // The installed printers in the desktop's order.
    virtual std::vector<InstalledPrinter> Printers() const = 0;
    // The printer a new run starts with.
    virtual InstalledPrinter DefaultPrinter() const = 0;
    // The answered records when the user confirmed; nothing when the dialog was cancelled or
    // could not be shown.
    struct Answer {
        PrintDlgRecord dialog;
        DevModeRecord devMode;
        DevNamesRecord devNames;
        // The file typed into the dialog's print-to-file box; empty when printing to a printer.
        std::string outputFile;
    };
    virtual std::optional<Answer> Show(const PrintDialogRequest &request) = 0;
};

// The blank-padded (or cut) text of a fixed-length field.
std::string PadTo(const std::string &text, std::size_t length);

} // namespace shell
