#pragma once

#include <functional>

namespace quillmend {

// How far work raises the peak memory, in MiB, measured in a forked child process: a child's
// peak starts at what it holds when forked, so no earlier peak of the test process can hide a
// rise. Negative when work failed (its error is printed on stderr).
double PeakGrowthMiB(const std::function<void()>& work);

} // namespace quillmend
