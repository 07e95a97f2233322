#pragma once

namespace tallimo {

// Lays the start of malloc's heap on one transparent huge page. The window's
// start-up fills about 1.7 MiB of heap: page by page that is some 450 page
// faults, each an entry into the kernel that clears a page (in a virtual
// machine often a trip to the host too), some 5 ms of an 80 ms start-up
// where it was measured. On a huge page it is one fault, for about 0.5 MiB
// more memory than the pages that start-up touches anyway.
//
// Runs first in main, before anything allocates. It does nothing when malloc
// has made its heap already, when another malloc is in use (a sanitizer's),
// or when the system gives no huge pages ("never" in
// /sys/kernel/mm/transparent_hugepage/enabled): every step is only a hint.
void startHeapOnHugePage();

} // namespace tallimo
