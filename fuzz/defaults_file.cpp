// The defaults file as another program may have written it, decoded and read field by field.
// Names that the file can hold unquoted (no comma or quotation mark, no blank at either end) are
// written back and must read the same again.

#include "core/data/defaults_file.h"
#include "core/data/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

bool holdsUnquoted(std::string_view name)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return name.find_first_of(",\"") == std::string_view::npos &&
           (name.empty() || (!blank(name.front()) && !blank(name.back())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core::data;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<DefaultsFileContent> content = parseDefaultsText(decodeText(bytes).text);
    if (!content || !holdsUnquoted(content->dataFolder) || !holdsUnquoted(content->dataFileName))
        return 0;
    const std::optional<DefaultsFileContent> again = parseDefaultsText(defaultsFileText(*content));
    if (!again || again->dataFolder != content->dataFolder ||
        again->dataFileName != content->dataFileName) {
        std::fprintf(stderr, "defaults_file: the names written do not read back\n");
        std::abort();
    }
    return 0;
}
