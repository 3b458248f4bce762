/*
 * Bakes small levels into navigation meshes and checks both the bake and the cache that saves
 * repeating it. The cache tests go through LoadOrBakeNavMesh, which finds its file by a key made
 * from geometry and settings, so a change to either leads to a new bake. Whether a mesh was baked
 * or loaded is read from the log, so the tests depend on the wording of those messages. The bake
 * tests call NavMesh directly and cover unusable floors, winding, malformed data and extreme
 * settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavQuery.h"
#include "tests/navigation/NavFixtures.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a cache directory of its own, named after the test, so that one test's files
// cannot satisfy another's load.
class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("hm-navcache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; a leftover file would turn the expected
        // first bake into a load.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Loads or bakes; says whether it baked (the progress line went to the log).
    bool load(const NavGeometry& geometry, const NavBuildSettings& settings, std::unique_ptr<NavMesh>& mesh) {
        // The capture has to be in place before the call, as the answer comes from what is logged
        // during it.
        LogCapture log;
        mesh = LoadOrBakeNavMesh(geometry, settings, dir_);
        return log.contains("Baking navigation mesh");
    }

    fs::path dir_;
};

TEST_F(NavMeshCacheTest, SecondStartLoadsTheSameMeshInsteadOfBaking) {
    const NavGeometry level = test::SplitFloorWithIsland();
    std::unique_ptr<NavMesh> baked, loaded;
    EXPECT_TRUE(load(level, test::TestBakeSettings(), baked));
    ASSERT_TRUE(baked);
    EXPECT_TRUE(fs::exists(NavMeshCacheFile(dir_, NavMeshContentKey(level, test::TestBakeSettings()))));
    EXPECT_FALSE(load(level, test::TestBakeSettings(), loaded));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->polygonCount(), baked->polygonCount());
    // Equal polygon counts alone could hide a difference, so both meshes also plan the same route
    // around the wall and the lengths are compared.
    NavQuery a(*baked), b(*loaded);
    EXPECT_FLOAT_EQ(a.findPath({-5, 0, 0}, {5, 0, 0}).length(), b.findPath({-5, 0, 0}, {5, 0, 0}).length());
}

TEST_F(NavMeshCacheTest, ChangedGeometryOrSettingsBakeAgain) {
    const NavGeometry level = test::SplitFloorWithIsland();
    std::unique_ptr<NavMesh> mesh;
    ASSERT_TRUE(load(level, test::TestBakeSettings(), mesh));

    NavBuildSettings wider = test::TestBakeSettings();
    wider.agentRadius = 0.6f;
    EXPECT_TRUE(load(level, wider, mesh));
    NavGeometry moved = level;
    // Moving one corner by 1 cm is enough to change the key.
    moved.vertices[0].y += 0.01f;
    EXPECT_TRUE(load(moved, test::TestBakeSettings(), mesh));
    EXPECT_FALSE(load(level, test::TestBakeSettings(), mesh));  // the first bake's file is still there
}

TEST_F(NavMeshCacheTest, DamagedCacheFileIsReportedAndBakedAgain) {
    const NavGeometry level = test::SplitFloorWithIsland();
    const fs::path file = NavMeshCacheFile(dir_, NavMeshContentKey(level, test::TestBakeSettings()));
    std::unique_ptr<NavMesh> mesh;
    ASSERT_TRUE(load(level, test::TestBakeSettings(), mesh));
    // The unary plus turns each lambda into a plain function pointer, giving both the one type the
    // braced list needs. The first cuts seven bytes off the end; the second keeps the size and
    // overwrites a byte in the middle, which a check of the length alone would miss.
    for (const auto damage : {+[](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 7); },
                              +[](const fs::path& f) {
                                  std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
                                  out.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
                                  out.put('\x5a');
                              }}) {
        damage(file);
        LogCapture log;
        mesh = LoadOrBakeNavMesh(level, test::TestBakeSettings(), dir_);
        EXPECT_TRUE(log.contains("damaged or out of date"));
        EXPECT_TRUE(log.contains("Baking navigation mesh"));
        ASSERT_TRUE(mesh);
    }
}

TEST(NavMeshBake, NothingToStandOnGivesNoMeshAndSaysWhy) {
    struct Case {
        const char* what;
        NavGeometry geometry;
        const char* message;
    };
    NavGeometry tooNarrow;
    // The ledge is 0.5 m wide and the agent's radius is 0.4 m. Taking that off both sides leaves
    // less than nothing to stand on.
    tooNarrow.addBox(test::At({0, 0, 0}), {0.5f, 0.2f, 0.5f});
    const Case cases[] = {
        {"no triangles", NavGeometry{}, "no triangles"},
        {"a ledge narrower than the agent", tooNarrow, "no walkable surface"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(NavMesh::Bake(c.geometry, test::TestBakeSettings())) << c.what;
        EXPECT_TRUE(log.contains(c.message)) << c.what;
    }
}

TEST(NavMeshBake, FloorsAreWalkableWhicheverWayTheirTrianglesAreWound) {
    const glm::vec3 quad[] = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The first order winds the triangles so that their normals point up, the second so that they
    // point down. Both must give walkable ground.
    for (const auto& indices :
         {std::vector<std::uint32_t>{0, 3, 2, 0, 2, 1}, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}}) {
        NavGeometry floor;
        floor.addTriangles(quad, indices, glm::mat4(1.0f));
        const auto mesh = NavMesh::Bake(floor, test::TestBakeSettings());
        ASSERT_TRUE(mesh);
        EXPECT_GT(mesh->polygonCount(), 0);
    }
}

TEST(NavMeshBake, DataThatIsNotAMeshIsRefused) {
    const auto data = BakeNavMeshData(test::SplitFloorWithIsland(), test::TestBakeSettings());
    ASSERT_TRUE(data);
    // The untouched data must load first, or the refusals below would prove nothing.
    EXPECT_TRUE(NavMesh::FromData(*data));
    LogCapture log;
    EXPECT_FALSE(NavMesh::FromData(std::span(*data).first(data->size() - 4)));
    std::vector<std::uint8_t> wrongMagic = *data;
    // Flips every bit of the first byte, so it is certain to differ from what was written.
    wrongMagic[0] ^= 0xFF;
    EXPECT_FALSE(NavMesh::FromData(wrongMagic));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Every corner of the settings' accepted ranges bakes a mesh or says why not; none crashes Recast.
TEST(NavMeshBake, SettingsAtTheEndsOfTheirRangesBakeOrFailCleanly) {
    NavGeometry level;  // a small room, so the finest grids stay quick
    level.addBox(test::At({0, -0.1f, 0}), {6, 0.2f, 6});
    level.addBox(test::At({0, 1.5f, -1}), {0.4f, 3, 4});
    // Each of the six bits picks the low or high end of one setting, giving 2^6 = 64 combinations.
    // Corner 5 has bits 1 and 4 set: radius 5 and climb 10, the rest at their low ends.
    for (int corner = 0; corner < 64; ++corner) {
        NavBuildSettings s;
        s.agentRadius = corner & 1 ? 5.0f : 0.0f;
        s.agentHeight = corner & 2 ? 10.0f : 0.05f;
        s.agentMaxClimb = corner & 4 ? 10.0f : 0.0f;
        s.agentMaxSlope = corner & 8 ? 89.9f : 0.0f;
        s.cellSize = corner & 16 ? 5.0f : 0.05f;
        s.cellHeight = corner & 32 ? 5.0f : 0.01f;
        LogCapture log;
        // Either outcome is accepted, since some corners cannot work: a radius of 5 m leaves no
        // ground on a 6 m floor. A failure must have logged something, though.
        const bool baked = NavMesh::Bake(level, s) != nullptr;
        EXPECT_TRUE(baked || !log.messages().empty()) << "corner " << corner << " failed without a word";
    }
}

}  // namespace
}  // namespace engine
