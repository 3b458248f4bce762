#pragma once
// Whole-file reads and crash-safe replacement of small files (settings, saves).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or none (logged) when it exists but cannot be read. A missing file is none, unlogged.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Where WriteFileAtomically stages the new content: "<file>.tmp", next to the file.
std::filesystem::path AtomicTempPath(const std::filesystem::path& file);
// Where WriteFileAtomically keeps the previous content when asked: "<file>.bak".
std::filesystem::path AtomicBackupPath(const std::filesystem::path& file);

struct AtomicWriteOptions {
    // Keep the content being replaced as "<file>.bak" (itself replaced atomically).
    bool keepBackup = false;
};

// Replaces `file` with `bytes` so that a crash or power cut at any moment leaves either the old or the
// new content under the file's name, never a mix and never nothing: the bytes go to a temp file in the
// same folder, are flushed to disk, renamed over the file, and the folder is flushed. Creates missing
// parent folders. Returns false (logged) on any failure; the old file is then untouched.
// Not safe against two writers of the same file at once.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         AtomicWriteOptions options = {});

}  // namespace engine
