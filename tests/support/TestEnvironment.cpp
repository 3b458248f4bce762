// Linked into every test executable: tests keep their files under the build folder and keep
// the log quiet, whether they run through CTest or by hand.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
    setenv("HOLLOWMERE_HOME", HM_TEST_HOME, /*overwrite=*/0);
    setenv("HOLLOWMERE_HEADLESS_TEST", "1", /*overwrite=*/0);
    // The build tree's data folder (the assets plus generated sounds and scenes).
    setenv("HOLLOWMERE_DATA_DIR", HM_TEST_BUILD_DATA_DIR, /*overwrite=*/0);
    return true;
}();

}  // namespace
