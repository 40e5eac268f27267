// zalen-fit itself does not load Qt: loading it costs more than a whole fit of a large table.
// A --plot command is run by zalen-fit-graph, the same tool with the painter, which is installed
// beside it.

#include "graph_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace cli {

namespace {

constexpr const char *kGraphProgram = "zalen-fit-graph";

}  // namespace

std::optional<int> drawGraphElsewhere(char **argv)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::cerr << "zalen-fit: cannot find " << kGraphProgram << " (" << error.message() << ")\n";
        return 2;
    }
    const std::string program = (self.parent_path() / kGraphProgram).string();
    execv(program.c_str(), argv);
    const int reason = errno;  // execv returns only when it failed
    std::cerr << "zalen-fit: graphs are drawn by " << program << ", which cannot be run ("
              << std::strerror(reason) << ")\n";
    return 2;
}

int writeGraph(int, char **, core::state::AppState &, const BatchOptions &)
{
    return 2;  // never reached: the command was handed over before the calculation
}

}  // namespace cli
