#pragma once
// What makes a reference data file sound enough to design with. The files are replaceable by
// the manufacturer's certified data, so only their structure is checked: whole records,
// readable fields in physical ranges, known codes, and tables that cover every profile shape,
// concrete and fire rating the entry forms can ask for. A damaged file is refused with one
// message; silently reading zeros from it would pass checks that should fail.

#include <string>
#include <string_view>
#include <vector>

#include "model/ReferenceFiles.h"

namespace refdata {

// The message for a damaged or incomplete reference file: the file, what is wrong with it and
// what to do.
std::string DamagedFileMessage(const std::string &fileName, const std::string &fault);
// The message for two reference files that contradict each other: neither alone tells which of
// them is damaged or incomplete, so both are named.
std::string DisagreeingFilesMessage(const std::string &fileName, const std::string &otherFileName,
                                    const std::string &fault);

// The first fault of a record, or empty when the record is sound.
std::string RecordFault(const DeckProfileRecord &record);
std::string RecordFault(const MinDepthRecord &record);

// A field of a text table read as a number the way Val reads it, without allocating for the
// plain form the tables are written in: blanks, digits, an optional point and digits, blanks.
// `plain` tells whether the field had that form and its number fits a Double (a field of a
// sound table always has). Never raises: a number too large for a Double ("9E999") reads as 0
// and is not plain, so the table's reader refuses the file instead of failing on it.
double FieldNumber(std::string_view field, bool &plain);
// The same for a field held as a Single: a number beyond a Single's range reads as 0 and is not
// plain either, rather than becoming an infinite span or load.
float FieldSingle(std::string_view field, bool &plain);

// A text file's content without the UTF-8 byte-order mark an editor may have put before it. The
// reference text files hold plain ASCII, so the mark says nothing about them.
std::string_view WithoutByteOrderMark(std::string_view text);

// The fire ratings (hours) the entry forms offer for a profile: 0.5 to 2 hours, and 3 and 4 hours
// on every profile but VX146.
std::vector<float> OfferedFireRatings(const std::string &profileName);

// The first shape, concrete and rating of the profile file that the minimum-depth file has no
// record for, described; empty when every one is covered.
std::string MissingMinimumDepth(const ProfileDataFile &profiles, const MinDepthFile &depths);

} // namespace refdata
