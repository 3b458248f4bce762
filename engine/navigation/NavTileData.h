#pragma once
// The baked form of a navigation mesh: Recast's walkable layers, cut into square tiles and kept in
// Detour's tile cache so obstacles can carve and un-carve single tiles at run time. These bytes are what
// the bake returns and the disk cache stores.
//
// Layout: a NavTileDataHeader, then `layerCount` records of a 32-bit byte count and one compressed
// layer (a dtTileCacheLayerHeader and its run-length coded grids).
#include <cstdint>

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine {

inline constexpr std::uint32_t kNavTileDataMagic = 0x544E4D48;  // "HMNT"
inline constexpr std::uint32_t kNavTileDataVersion = 1;

struct NavTileDataHeader {
    std::uint32_t magic;
    std::uint32_t version;
    float origin[3];          // world corner of tile (0, 0)
    float cellSize;           // metres across a voxel
    float cellHeight;         // metres up a voxel
    std::int32_t tileCells;   // voxels along a tile's side
    std::int32_t tilesX;      // tiles along x
    std::int32_t tilesZ;      // tiles along z
    std::int32_t layerCount;  // compressed layers that follow
    float walkableHeight;     // agent height, metres
    float walkableRadius;     // agent radius, metres
    float walkableClimb;      // agent climb, metres
    float maxSimplificationError;
    float minIslandArea;  // square metres: ground in smaller pieces is not walked on
};

// Byte runs: a layer's grids are mostly long stretches of one value (empty cells, flat floors).
struct NavRunLengthCompressor : dtTileCacheCompressor {
    int maxCompressedSize(int bufferSize) override { return bufferSize * 2; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                      int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                        int maxBufferSize, int* bufferSize) override;
};

// Every polygon the tile cache builds is walkable ground: give it the flag Detour's queries look for.
struct NavWalkableFlags : dtTileCacheMeshProcess {
    void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override;
};

inline constexpr unsigned short kNavWalkableFlag = 1;

}  // namespace engine
