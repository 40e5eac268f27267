#pragma once

// How the batch tool takes memory for a big table. Its fits take and free arrays of the table's
// length one after another, on two threads at once. Each such block is mapped on its own and
// handed back when freed, so that blocks freed by one thread leave no holes in a heap that the
// other's blocks do not fit (a million rows' peak had grown by half), and it is advised to huge
// pages where the system allows it, so that its first use faults once per 2 MB instead of per
// 4 kB (the faults had cost a fifth of the run).

namespace cli {

// Call first thing, before anything large is allocated.
void prepareHeap();

}  // namespace cli
