// One cell's text through every test and conversion that decides whether it is a number.

#include "core/data/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core::data;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    (void)passesCellFilter(text);
    (void)checkEnteredNumber(text);
    (void)isDataFileHead(text);
    (void)isDataFileLine(text);
    (void)trimBlanks(text);
    (void)textValue(text);
    // A text that converts strictly is a finite single-precision number.
    if (const std::optional<float> value = convertsToSingle(text);
        value && !std::isfinite(*value)) {
        std::fprintf(stderr, "number_text: strict conversion gave %g\n", double(*value));
        std::abort();
    }
    return 0;
}
