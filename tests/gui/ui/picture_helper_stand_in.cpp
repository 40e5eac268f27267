// A stand-in for zalen-picture that misbehaves as a broken library could make the real one
// misbehave, chosen by ZALEN_STAND_IN: the program that runs it must survive every one of them.
//   abort            dies of a signal before reading anything
//   sleep            reads the metafile, then never answers
//   allocate         takes memory without end (stopping at 4 GiB, then sleeping)
//   flood            writes without end
//   garbage          answers with something that is not a reply, and exits as if it were
//   huge-allocation  asks for 3.7 GB at once, as libwmf does for some broken files; when it gets
//                    them, it becomes the real helper (ZALEN_REAL_HELPER), whose answer is a
//                    picture: so the caller sees a picture only when no memory limit refused it

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Memory handed here counts as used: the compiler may not leave out its allocation.
void *volatile keptBlock = nullptr;

namespace {

void readInput()
{
    char chunk[65536];
    while (std::fread(chunk, 1, sizeof chunk, stdin) > 0) {
    }
}

void keep(void *block)
{
    keptBlock = block;
}

[[noreturn]] void sleepForever()
{
    for (;;)
        pause();
}

}  // namespace

int main(int, char **argv)
{
    const char *chosen = std::getenv("ZALEN_STAND_IN");
    const std::string mode = chosen ? chosen : "";
    if (mode == "abort")
        std::abort();
    if (mode == "sleep") {
        readInput();
        sleepForever();
    }
    if (mode == "allocate") {
        constexpr std::size_t kBlock = 64u << 20;
        for (std::size_t taken = 0; taken < (std::size_t(4) << 30); taken += kBlock) {
            void *block = std::malloc(kBlock);
            if (!block)
                std::abort();
            std::memset(block, 1, kBlock);
            keep(block);
        }
        sleepForever();
    }
    if (mode == "flood") {
        const std::string line(4096, 'x');
        for (;;)
            std::fwrite(line.data(), 1, line.size(), stdout);
    }
    if (mode == "garbage") {
        readInput();
        std::fputs("ZALEN-PICTURE 1\nnot a reply", stdout);
        return 0;
    }
    if (mode == "huge-allocation") {
        void *block = std::malloc(3'700'000'000u);
        if (!block)
            return 1;
        keep(block);
        std::free(block);
        const char *helper = std::getenv("ZALEN_REAL_HELPER");
        if (helper)
            execv(helper, argv);
        return 1;
    }
    return 3;
}
