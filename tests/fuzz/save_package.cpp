// The save file: the input is what a file decrypts to, sealed under the build's password as the
// game would have sealed it, then opened by the save package and read by the game's loader. (Saving
// is left out: a file that is set aside gets a fresh salt, and deriving its key takes a tenth of a
// second.)
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/app/Settings.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/XdgPaths.h"
#include "engine/save/SaveCipher.h"
#include "engine/save/SavePackage.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/SaveLoad.h"

namespace {

constexpr const char* kPassword = "Hm7qR2xLp9";

const std::filesystem::path& Home() {
    static const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("hm-fuzz-save-" + std::to_string(::getpid()));
    return home;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::SaveSalt salt = *engine::NewSaveSalt();
    engine::SetXdgRootForTests(Home());
    engine::Settings::Clear();
    engine::Settings::Set("savePassword", kPassword);
    std::filesystem::remove_all(Home());
    const std::string_view plaintext(reinterpret_cast<const char*>(data), size);
    const auto sealed = engine::SealSave(plaintext, kPassword, salt);
    std::filesystem::create_directories(engine::SavePackage::DefaultFile().parent_path());
    engine::WriteFileAtomically(engine::SavePackage::DefaultFile(), *sealed, {});
    game::SaveLoad::ResetForTests();
    game::SetupGame::Reset();
    game::VariblesGlobal::ResetForTests();
    game::SaveLoad::_LoadData();
    game::SaveLoad::ResetForTests();
    return 0;
}
