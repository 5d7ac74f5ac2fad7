#pragma once
// The log file. Every write opens the file, appends one line (CR LF) and closes it again, so
// the file is complete after each line; any failure loses the entry silently, since logging
// must never disturb the caller.
//
// Timed lines read
//   <dd/mm/yyyy> <hh:mm:ss>, Seconds Elapsed:<seconds since the last mark, "##0.000" right-
//   aligned in 7 characters> - <text>
// where the mark is the timer at the object's creation, at Clear and at the last timed line.

#include <string>

class clsCommon;

class clsErrorLog {
public:
    // The log formats its elapsed field through this clsCommon, which must outlive it. The
    // path starts as ERROR.LOG in the per-user folder.
    explicit clsErrorLog(const clsCommon &common);

    const std::string &PathToErrorLog() const { return path_; }
    void PathToErrorLog(const std::string &path) { path_ = path; }

    // Empties (or creates) the file and sets the mark.
    void Clear();
    // Appends the text as one line; the mark is untouched.
    void Output(const std::string &strText);
    // Appends a timed line and, once written, moves the mark to the time of this call.
    void LogError(const std::string &strError);

private:
    const clsCommon &common_;
    std::string path_;
    float mark_ = 0.0f;
};
