/*
 * Replaces a file by writing the new bytes to a sibling temporary file, flushing it and renaming
 * it over the target, so a reader finds either the old contents or the new. A requested backup
 * goes through the same steps first. The folder is flushed last, which covers both renames because
 * all the files share it. Failures travel up as false with the cause in errno, and the public
 * functions log them.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kLog = "Files";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part: if 4 of 10 bytes go out, the loop continues with the other
        // 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes and flushes `bytes` to `file`, replacing whatever was there.
bool WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    // Truncating clears a temporary file left by an interrupted run. A newly created file is
    // readable and writable by its owner only.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Close comes first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    return ok;
}

// A rename is only durable once the folder holding the new name is flushed.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Removes the staged file after a failure, keeping the failure's errno for the log line.
bool DiscardTemp(const std::filesystem::path& temp) {
    int failure = errno;
    ::unlink(temp.c_str());
    // unlink may overwrite errno, so the saved value is put back.
    errno = failure;
    return false;
}

bool ReplaceDurably(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = AtomicTempPath(file);
    if (!WriteDurably(temp, bytes)) return DiscardTemp(temp);
    // The temporary file sits beside the target because rename cannot cross file systems.
    if (::rename(temp.c_str(), file.c_str()) != 0) return DiscardTemp(temp);
    return true;
}

bool KeepBackup(const std::filesystem::path& file) {
    std::error_code error;
    // A first write has nothing to back up, which counts as success.
    if (!std::filesystem::exists(file, error)) return true;
    std::optional<std::string> previous = ReadWholeFile(file);
    // The backup is a copy, not a rename, so the current file stays in place until its replacement
    // is ready.
    return previous && ReplaceDurably(AtomicBackupPath(file), *previous);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, not on `in`, so it is returned as an empty
    // string and not as a failure.
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) {
        LogWarning(kLog, "cannot read {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    return std::move(bytes).str();
}

std::filesystem::path AtomicTempPath(const std::filesystem::path& file) {
    return WithSuffix(file, ".tmp");
}

std::filesystem::path AtomicBackupPath(const std::filesystem::path& file) {
    return WithSuffix(file, ".bak");
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         AtomicWriteOptions options) {
    // A bare file name has an empty parent, which could not be opened for the flush below.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Stops before the target is touched, so a failed backup leaves the current file as it was.
    if (options.keepBackup && !KeepBackup(file)) {
        LogWarning(kLog, "cannot keep a backup of {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    if (!ReplaceDurably(file, bytes)) {
        LogWarning(kLog, "cannot write {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    // The new contents are already in place by now, so a failed flush is only logged and the write
    // still succeeds.
    if (!SyncFolder(folder)) LogWarning(kLog, "cannot flush folder {}", folder.string());
    return true;
}

}  // namespace engine
