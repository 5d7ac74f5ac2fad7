#pragma once
// The log file. Every write appends one line (CR LF) in one write, so the file is complete
// after each line; any failure loses the entry silently, since logging must never disturb the
// caller. Each write opens and closes the file, unless the log is held open for a run of many
// lines (a word-processor report traces thousands).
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
    ~clsErrorLog();
    clsErrorLog(const clsErrorLog &) = delete;
    clsErrorLog &operator=(const clsErrorLog &) = delete;

    const std::string &PathToErrorLog() const { return path_; }
    void PathToErrorLog(const std::string &path);

    // Keeps the file open for the lines that follow, until Release (or a new path, Clear or the
    // object's end). Holding an already held log changes nothing.
    void HoldOpen();
    void Release();
    bool IsHeldOpen() const { return fd_ >= 0; }

    // Empties (or creates) the file and sets the mark.
    void Clear();
    // Appends the text as one line; the mark is untouched.
    void Output(const std::string &strText);
    // Appends a timed line and, once written, moves the mark to the time of this call.
    void LogError(const std::string &strError);

private:
    bool Append(const std::string &text);

    const clsCommon &common_;
    std::string path_;
    float mark_ = 0.0f;
    int fd_ = -1; // the file held open, -1 when none
};
