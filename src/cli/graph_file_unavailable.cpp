// A batch tool built without Qt (the core-only build) fits but draws no graphs.

#include "graph_file.h"

#include <iostream>

namespace cli {

int writeGraph(int, char **, state::AppState &, const BatchOptions &)
{
    std::cerr << "zalen-fit: this build draws no graphs (it was built without Qt)\n";
    return 2;
}

}  // namespace cli
