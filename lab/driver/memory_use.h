#pragma once

namespace gm {

// The resident memory now, once the allocator has handed back the pages it holds free. MiB.
double ResidentMib();
// The most the process has held resident since it started, the graphics driver's share included. MiB.
double PeakResidentMib();

} // namespace gm
