#include "core/data/text_file.h"

#include "core/data/file_path.h"
#include "core/data/text_encoding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <stdexcept>
#include <system_error>

namespace core::data {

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
    try {
        // Reserved at the size the file has now, so that a big file is not copied as it grows; a
        // file that grows meanwhile is still read to its end.
        if (const auto size = std::filesystem::file_size(file, error); !error)
            text.reserve(static_cast<std::size_t>(size) + 1);
        char buffer[1 << 16];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
    } catch (const std::bad_alloc &) {
        return std::nullopt;  // bigger than memory: as unreadable as a missing file
    } catch (const std::length_error &) {
        return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return text;
}

std::optional<std::string> readTextFile(const std::string &path)
{
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return decodeText(std::move(*bytes)).text;
}

AtomicFileWriter::AtomicFileWriter(const std::string &path) : m_target(fsPath(path))
{
    std::random_device random;
    m_temporary =
        m_target.parent_path() / (m_target.filename().string() + ".tmp" + std::to_string(random()));
    m_out.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_out)
        m_error = std::strerror(errno);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_done)
        return;
    if (m_out.is_open())
        m_out.close();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

void AtomicFileWriter::write(std::string_view text)
{
    if (!m_error.empty())
        return;
    m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!m_out)
        m_error = "write failed";
}

std::string AtomicFileWriter::commit()
{
    if (m_error.empty()) {
        m_out.close();
        if (m_out.fail())
            m_error = "write failed";
    }
    if (!m_error.empty())
        return m_error;
    std::error_code error;
    std::filesystem::rename(m_temporary, m_target, error);
    if (error) {
        m_error = error.message();
        return m_error;
    }
    m_done = true;
    return {};
}

namespace {

// Writes through `fill` into a temporary file beside `path`, then renames it over `path`.
template <class Fill> std::string replaceFile(const std::string &path, Fill fill)
{
    AtomicFileWriter writer(path);
    if (!writer.error().empty())
        return writer.error();
    fill(writer);
    return writer.commit();
}

}  // namespace

std::string writeFileAtomically(const std::string &path, const std::string &text)
{
    return replaceFile(path, [&](AtomicFileWriter &out) { out.write(text); });
}

std::string writeLinesAtomically(const std::string &path, std::span<const std::string> lines)
{
    return replaceFile(path, [&](AtomicFileWriter &out) {
        // Collected into blocks of about a megabyte: a big report is hundreds of thousands of
        // short lines, and one write call each would cost more than the lines themselves.
        constexpr std::size_t kBlock = 1 << 20;
        std::string block;
        block.reserve(kBlock + 4096);
        for (const std::string &line : lines) {
            block += line;
            block += "\r\n";
            if (block.size() >= kBlock) {
                out.write(block);
                block.clear();
            }
        }
        out.write(block);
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

}  // namespace core::data
