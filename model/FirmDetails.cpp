/*
 * Reads the firm's details from a key=value text file in the reference data folder.
 * ProgramFirmDetails parses it once through ParseFirmDetails, which maps each key to a field with
 * DetailOf, and keeps the result in a static until ForgetFirmDetailsRead clears it.
 */
#include "model/FirmDetails.h"

#include <filesystem>
#include <optional>

#include "model/ModelEnvironment.h"
#include "platform/BinaryRecord.h"
#include "platform/VbText.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

namespace firm {

namespace {

// A page header has room for short lines only; a longer text is a mistake in the file.
constexpr std::size_t kMaxDetailChars = 200;
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::string *DetailOf(FirmDetails &details, const std::string &key) {
    // Upper-cased, so "name" and "NAME" both reach name; the address keys are matched by number
    // from the array's size, AddressLine1 to AddressLine4.
    const std::string k = vx::UCase(key);
    if (k == "NAME")
        return &details.name;
    for (std::size_t n = 0; n < details.addressLines.size(); ++n)
        if (k == "ADDRESSLINE" + std::to_string(n + 1))
            return &details.addressLines[n];
    if (k == "TELEPHONE")
        return &details.telephone;
    if (k == "FAX")
        return &details.fax;
    if (k == "EMAIL")
        return &details.email;
    if (k == "WEB")
        return &details.web;
    return nullptr;
}

// The details read for the current reference data folder; none until first asked for.
std::optional<FirmDetails> &ReadDetails() {
    static std::optional<FirmDetails> details;
    return details;
}

} // namespace

bool HasText(const std::string &text) {
    return !vx::Trim(text).empty();
}

FirmDetails ParseFirmDetails(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::string utf8 = vx::IsValidUtf8(text) ? std::string(text) : vx::Cp1252ToUtf8(text);
    FirmDetails details;
    std::size_t start = 0;
    // The <= lets a last line without a newline be read; for a 7-byte text ending in a newline,
    // the second pass starts at 7, finds no newline and reads an empty line, which is skipped.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos)
            end = utf8.size();
        std::string line = utf8.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string::npos)
            continue;
        std::string *detail = DetailOf(details, vx::Trim(line.substr(0, equals)));
        // An unknown key is dropped and a filled detail keeps its value; a key first given with an
        // empty value stays empty, so a later line can still fill it.
        if (!detail || !detail->empty())
            continue;
        std::string value = vx::Trim(line.substr(equals + 1));
        // A tab would move text in a table cell; any other control character is no text.
        for (char &c : value)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = ' ';
        *detail = vx::Trim(vx::Utf8Left(value, kMaxDetailChars));
    }
    return details;
}

FirmDetails ProgramFirmDetails() {
    std::optional<FirmDetails> &read = ReadDetails();
    if (!read) {
        std::string bytes;
        const bool found = vx::ReadWholeFile(ReferenceDataFolder() / kFirmDetailsFile, bytes,
                                             nullptr, kMaxFileBytes) == vx::WholeFileRead::Read;
        // A missing or unreadable file is cached as empty details too, so it is not read again
        // until ForgetFirmDetailsRead.
        read = found ? ParseFirmDetails(bytes) : FirmDetails{};
    }
    return *read;
}

void ForgetFirmDetailsRead() {
    ReadDetails().reset();
}

} // namespace firm
