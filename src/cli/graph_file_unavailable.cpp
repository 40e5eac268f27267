// A batch tool built without Qt (the core-only build) fits but draws no graphs.

#include "graph_file.h"

#include <iostream>

namespace cli {

std::optional<int> drawGraphElsewhere(char **)
{
    std::cerr << "zalen-fit: this build draws no graphs (it was built without Qt)\n";
    return 2;
}

int writeGraph(int, char **, core::state::AppState &, const BatchOptions &)
{
    return 2;  // never reached: the command was refused before the calculation
}

}  // namespace cli
