#pragma once
// Pieces of walkable ground too small to matter (a crate's lid, the top of a closed hatch) are not
// walked on. Tiles are baked and carved one by one and cannot tell a small piece from the edge of a
// large one cut by their border, so the pieces are judged on the whole mesh: every connected set of
// polygons smaller than `minArea` square metres loses its walkable flag, every other set has it.
class dtNavMesh;

namespace engine {

void MarkIslands(dtNavMesh& mesh, float minArea);

}  // namespace engine
