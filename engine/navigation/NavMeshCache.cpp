/*
 * Loads a navigation mesh from a cache folder, or bakes it and stores the result for the next
 * start. LoadOrBakeNavMesh hashes the geometry and settings into a key, which names the file and
 * is also kept in its header. LoadCached compares that header and a digest of the data before
 * handing the bytes to NavMesh::FromData; when it gives no mesh, the bake runs and WriteCache
 * replaces the file. Cached and fresh starts both build the mesh from baked bytes through
 * FromData.
 */
#include "engine/navigation/NavMeshCache.h"

#include <array>
#include <cstring>

#include <DetourNavMesh.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'H', 'M', 'N', 'A', 'V', 'M', 'S', 'H'};
// Goes into both the content key and the header, so raising it gives new file names and also
// rejects files written under the old number.
constexpr std::uint32_t kFormatVersion = 2;  // 2: tiled layers instead of one Detour tile
using Digest = std::array<unsigned char, 32>;

// Copied to and from disk as raw memory, so the order and sizes of the fields are the file format;
// changing them calls for a new kFormatVersion. They add up to 88 bytes (8 + 4 + 4 + 32 + 32 + 8)
// with dataSize at offset 80, so no padding falls between them.
struct FileHeader {
    char magic[8];
    std::uint32_t formatVersion;
    std::uint32_t reserved;
    Digest key;         // SHA-256 of what was baked
    Digest dataDigest;  // SHA-256 of the baked bytes that follow
    std::uint64_t dataSize;
};

class Sha256 {
public:
    Sha256() : ctx_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr); }
    ~Sha256() { EVP_MD_CTX_free(ctx_); }
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const void* bytes, std::size_t size) { EVP_DigestUpdate(ctx_, bytes, size); }
    template <class T>
    void addValue(const T& value) {
        add(&value, sizeof(value));
    }
    // Finalising ends the hash, so one object gives one digest.
    Digest finish() {
        Digest digest{};
        unsigned int length = 0;
        EVP_DigestFinal_ex(ctx_, digest.data(), &length);
        return digest;
    }

private:
    EVP_MD_CTX* ctx_;
};

Digest ContentDigest(const NavGeometry& geometry, const NavBuildSettings& s) {
    Sha256 sha;
    sha.addValue(kFormatVersion);
    sha.addValue(DT_NAVMESH_VERSION);
    // Hashed value by value, not as a whole struct, so padding stays out of the key. A new setting
    // that shapes the bake has to be listed here, or files baked with another value of it would
    // still match.
    for (float value : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize,
                        s.cellHeight, s.regionMinSize, s.regionMergeSize, s.edgeMaxLength, s.edgeMaxError,
                        s.detailSampleDistance, s.detailSampleMaxError}) {
        sha.addValue(value);
    }
    // The count marks where vertices end and indices begin; without it, the same bytes split
    // differently between the two arrays would give the same key.
    sha.addValue(static_cast<std::uint64_t>(geometry.vertices.size()));
    sha.add(geometry.vertices.data(), geometry.vertices.size() * sizeof(glm::vec3));
    sha.add(geometry.indices.data(), geometry.indices.size() * sizeof(std::uint32_t));
    return sha.finish();
}

Digest DataDigest(std::span<const std::uint8_t> data) {
    Sha256 sha;
    sha.add(data.data(), data.size());
    return sha.finish();
}

std::string Hex(const Digest& digest) {
    std::string hex;
    for (unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

// The mesh in a cache file made for `key`, or none: a missing file silently, a bad one with a warning.
std::unique_ptr<NavMesh> LoadCached(const std::filesystem::path& file, const Digest& key) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return nullptr;
    FileHeader header;
    const bool headerFits = bytes->size() >= sizeof(header);
    if (headerFits) std::memcpy(&header, bytes->data(), sizeof(header));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data()) + sizeof(header);
    const std::span<const std::uint8_t> tile(data, headerFits ? bytes->size() - sizeof(header) : 0);
    // The size test comes first because a short file leaves the header unfilled; the digest comes
    // last because it reads the whole payload. Comparing the key refuses a file renamed to another
    // key.
    if (!headerFits || std::memcmp(header.magic, kMagic, sizeof(kMagic)) != 0 ||
        header.formatVersion != kFormatVersion || header.key != key || header.dataSize != tile.size() ||
        header.dataDigest != DataDigest(tile)) {
        LogWarning("Navigation", "cache file {} is damaged or out of date; baking again", file.string());
        return nullptr;
    }
    return NavMesh::FromData(tile);
}

void WriteCache(const std::filesystem::path& file, const Digest& key, std::span<const std::uint8_t> tile) {
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    header.formatVersion = kFormatVersion;
    header.key = key;
    header.dataDigest = DataDigest(tile);
    header.dataSize = tile.size();
    std::string bytes(sizeof(header) + tile.size(), '\0');
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + sizeof(header), tile.data(), tile.size());
    if (!WriteFileAtomically(file, bytes)) {
        LogWarning("Navigation", "could not write the navigation cache {}; the next start bakes again",
                   file.string());
    }
}

}  // namespace

std::string NavMeshContentKey(const NavGeometry& geometry, const NavBuildSettings& settings) {
    return Hex(ContentDigest(geometry, settings));
}

std::filesystem::path NavMeshCacheFile(const std::filesystem::path& cacheDir, const std::string& key) {
    return cacheDir / ("navmesh-" + key + ".bin");
}

std::unique_ptr<NavMesh> LoadOrBakeNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                                           const std::filesystem::path& cacheDir) {
    if (cacheDir.empty()) return NavMesh::Bake(geometry, settings);
    const Digest key = ContentDigest(geometry, settings);
    const std::filesystem::path file = NavMeshCacheFile(cacheDir, Hex(key));
    if (auto cached = LoadCached(file, key)) {
        LogDebug("Navigation", "navigation mesh loaded from {}", file.string());
        return cached;
    }
    const auto tile = BakeNavMeshData(geometry, settings);
    if (!tile) return nullptr;
    WriteCache(file, key, *tile);
    return NavMesh::FromData(*tile);
}

}  // namespace engine
