#pragma once

// How the batch tool's heap serves a big table. The fits take and free arrays of the table's
// length one after another: kept in the heap rather than handed back to the system each time,
// they are used again without fresh page faults, and the heap's first stretch is backed by huge
// pages where the system allows it, so that first use faults once per 2 MB instead of per 4 kB.
// On a million rows the faults had cost a fifth of the run.

namespace cli {

// Call first thing, before the heap is used for anything large.
void prepareHeap();

}  // namespace cli
