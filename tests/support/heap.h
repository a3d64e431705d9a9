#pragma once

#include <cstddef>

namespace Morvale::Halcyn::Testing {

/// Bytes that the process holds on its heap, small blocks and large: glibc's allocator's count, or, under a sanitizer,
/// whose allocator stands in for it, the sanitizer's own. 0 where neither tells, and a check of it cannot be made.
std::size_t HeldOnTheHeap();

} // namespace Morvale::Halcyn::Testing
