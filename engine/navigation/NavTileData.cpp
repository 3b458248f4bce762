/*
 * Packs bytes as pairs of run length and value, unpacks them again, and marks the polygons of a
 * tile being built as walkable.
 */
#include "engine/navigation/NavTileData.h"

#include <DetourNavMeshBuilder.h>

namespace engine {

dtStatus NavRunLengthCompressor::compress(const unsigned char* buffer, int bufferSize,
                                          unsigned char* compressed, int maxCompressedSize,
                                          int* compressedSize) {
    int out = 0;
    for (int i = 0; i < bufferSize;) {
        // A run stops at 255, the most its one byte can hold: 300 equal bytes become (255, v),
        // (45, v). Data without repeats doubles in size.
        int run = 1;
        while (i + run < bufferSize && run < 255 && buffer[i + run] == buffer[i]) ++run;
        if (out + 2 > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        compressed[out++] = static_cast<unsigned char>(run);
        compressed[out++] = buffer[i];
        i += run;
    }
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus NavRunLengthCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                            unsigned char* buffer, int maxBufferSize, int* bufferSize) {
    int out = 0;
    for (int i = 0; i + 1 < compressedSize; i += 2) {
        const int run = compressed[i];
        // Tested before the run is written, so a bad length cannot write past the buffer.
        if (out + run > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        for (int k = 0; k < run; ++k) buffer[out++] = compressed[i + 1];
    }
    *bufferSize = out;
    return compressedSize % 2 == 0 ? DT_SUCCESS : DT_FAILURE | DT_INVALID_PARAM;
}

void NavWalkableFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                               unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        polyAreas[i] = 0;
        // Detour's default filter passes only polygons with a flag in its include mask; one left
        // at 0 would be closed to queries.
        polyFlags[i] = kNavWalkableFlag;
    }
}

}  // namespace engine
