#pragma once
// A file-size limit (ulimit -f) as a write error. By default the kernel ends a process whose
// write would pass the limit with SIGXFSZ, so one save too large would take every unsaved
// window with it. With the signal ignored the write fails with EFBIG instead, and each writer
// reports it as the write error it is: the old file is kept and the program goes on.

namespace vx {

// Called once at start-up, before anything is written.
void TreatFileSizeLimitAsWriteError();

} // namespace vx
