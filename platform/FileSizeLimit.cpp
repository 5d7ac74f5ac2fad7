/*
 * Ignores SIGXFSZ so writes past the limit fail with EFBIG.
 */
#include "platform/FileSizeLimit.h"

#include <csignal>

namespace vx {

void TreatFileSizeLimitAsWriteError() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vx
