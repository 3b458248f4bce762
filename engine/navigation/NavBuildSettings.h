#pragma once
// How a navigation mesh is baked: the agent it is made for and the voxel grid it is measured on.
namespace engine {

struct NavBuildSettings {
    float agentRadius = 0.5f;           // metres kept clear of walls
    float agentHeight = 2.0f;           // metres of head room needed
    float agentMaxClimb = 0.4f;         // highest ledge walked up, metres
    float agentMaxSlope = 45.0f;        // steepest walkable slope, degrees (below 90)
    float cellSize = 0.2f;              // horizontal voxel size, metres; smaller is finer and slower
    float cellHeight = 0.1f;            // vertical voxel size, metres
    float regionMinSize = 8.0f;         // islands smaller than this many cells across are dropped
    float regionMergeSize = 20.0f;      // regions smaller than this many cells across merge into neighbours
    float edgeMaxLength = 12.0f;        // longest polygon edge along walls, metres
    float edgeMaxError = 1.3f;          // how far simplified walls may stray from the voxels, cells
    float detailSampleDistance = 6.0f;  // cells between height samples of the detail mesh
    float detailSampleMaxError = 1.0f;  // cells the detail mesh may stray from the voxels vertically

    friend bool operator==(const NavBuildSettings&, const NavBuildSettings&) = default;
};

}  // namespace engine
