#include "data/text_file.h"

#include "data/file_path.h"
#include "data/text_encoding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace data {

std::optional<std::string> readWholeFile(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path file = fsPath(path);
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return text;
}

std::optional<std::string> readTextFile(const std::string &path)
{
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes).text;
}

namespace {

// Writes through `fill` into a temporary file beside `path`, then renames it over `path`.
template <class Fill> std::string replaceFile(const std::string &path, Fill fill)
{
    namespace fs = std::filesystem;
    const fs::path target = fsPath(path);
    std::random_device random;
    const fs::path temporary =
        target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(random()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return std::strerror(errno);
        fill(out);
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return "write failed";
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error.message();
    }
    return {};
}

}  // namespace

std::string writeFileAtomically(const std::string &path, const std::string &text)
{
    return replaceFile(path, [&](std::ofstream &out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    });
}

std::string writeLinesAtomically(const std::string &path, std::span<const std::string> lines)
{
    return replaceFile(path, [&](std::ofstream &out) {
        // Collected into blocks of about a megabyte: a big report is hundreds of thousands of
        // short lines, and one write call each would cost more than the lines themselves.
        constexpr std::size_t kBlock = 1 << 20;
        std::string block;
        block.reserve(kBlock + 4096);
        for (const std::string &line : lines) {
            block += line;
            block += "\r\n";
            if (block.size() >= kBlock) {
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
                block.clear();
            }
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    });
}

std::string crlfText(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace data
