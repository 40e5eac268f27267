#pragma once

// A small file system that fills up at once, for testing what a writer does on a full disk: a
// tmpfs of a few pages mounted on a fresh temporary folder for the life of the object. Mounting
// needs root; elsewhere `mounted()` is false and `whyNot()` says why, so that a test can skip
// itself with that message.

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace testsupport {

class SmallTmpfs
{
public:
    explicit SmallTmpfs(std::size_t kibibytes)
    {
        if (geteuid() != 0) {
            m_whyNot = "mounting a small tmpfs needs root";
            return;
        }
        m_folder = std::filesystem::temp_directory_path() /
                   ("zalen-full-" + std::to_string(getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::create_directories(m_folder);
        const std::string mount = "mount -t tmpfs -o size=" + std::to_string(kibibytes) +
                                  "k tmpfs '" + m_folder.string() + "' 2>/dev/null";
        if (std::system(mount.c_str()) != 0) {
            std::error_code ignored;
            std::filesystem::remove(m_folder, ignored);
            m_folder.clear();
            m_whyNot = "this machine does not let the test mount a tmpfs";
            return;
        }
        m_mounted = true;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            std::system(("umount '" + m_folder.string() + "'").c_str());
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return m_mounted; }
    const std::string &whyNot() const { return m_whyNot; }
    const std::filesystem::path &folder() const { return m_folder; }

    // Fills the rest of the disk with a file named "filler", so that the next write of even a
    // few bytes fails.
    void fillUp() const
    {
        std::ofstream filler(m_folder / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
        // The last partial page: byte by byte until nothing more fits.
        filler.clear();
        while (filler.put('f') && filler.flush()) {
        }
    }

    // How many entries the folder holds: a failed writer must leave no temporary file behind.
    int entryCount() const
    {
        int count = 0;
        for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(m_folder))
            ++count;
        return count;
    }

private:
    inline static int s_count = 0;
    std::filesystem::path m_folder;
    std::string m_whyNot;
    bool m_mounted = false;
};

}  // namespace testsupport
