/*
 * Reads the process's memory use from Linux.
 */
#include "lab/driver/memory_use.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace gm {

// The second number in statm counts resident pages: 25600 pages of 4096 bytes give 100 MiB. An
// unreadable file gives 0.
double ResidentMib() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // kibibytes on Linux
}

} // namespace gm
