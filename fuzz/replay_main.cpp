// Runs a fuzz target once on each file named on the command line, the way a libFuzzer program
// runs the files it is given, so that the normal build's tests feed every target its seeds and
// the inputs that once failed. A fault shows as a crash, a sanitizer report or a failed check,
// or (without the sanitizers, whose own memory would hide it) an input that takes more memory
// than kMaxMegabytes: a small broken file must not make a reader allocate as if it were huge.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <vector>

namespace {

// Far more than any seed or regression input needs, far less than a reader that trusts a
// length field in a small file takes.
constexpr long kMaxMegabytes = 512;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
#else
constexpr bool kMemoryMeasured = true;
#endif

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s\n", argv[i]);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
        if (kMemoryMeasured && peakMegabytes() > kMaxMegabytes) {
            std::fprintf(stderr, "%s: %ld MB taken, more than %ld MB\n", argv[i], peakMegabytes(),
                         kMaxMegabytes);
            return 1;
        }
    }
    return 0;
}
