#pragma once
// A game folder of the fuzzing process's own for the targets that build the game's whole
// house: the game's init script (the loader writes its record file beside it) and the data
// files rooms read when they are made (the slate's fill map), found there through the folder
// set. The fuzz build makes no game folder: the data files come from the default build's
// (scripts/test-all.sh builds it first), and so does the picture library.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/folders.h"
#include "platform/headless/fake_folders.h"
#include "tests/fuzz/fuzz_scratch_folder.h"

namespace fuzz_support {

// A file of the default build's game data folder; a missing one ends the process with a word
// on what to build.
inline std::filesystem::path BuiltDataFile(const char* name) {
    const std::filesystem::path file = std::filesystem::path(ZORVIK_BUILT_DAT) / name;
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "%s is missing: build the default preset first\n", file.c_str());
        std::exit(1);
    }
    return file;
}

// The data folder of the process's game folder, made on the first call; `target` names the
// scratch folder.
inline const std::filesystem::path& GameDataFolder(const char* target) {
    static const TScratchFolder folder(target);
    static platform::headless::FakeKnownFolders known;
    static const std::filesystem::path dat = [] {
        const std::filesystem::path made = folder.Path() / "game" / "dat";
        std::filesystem::create_directories(made);
        std::filesystem::copy_file(ZORVIK_INIT_SCRIPT, made / "init.txt");
        std::filesystem::copy_file(BuiltDataFile("slatemap.dat"), made / "slatemap.dat");
        known.CommonData = folder.Path().string();
        ClearPaths();
        SetPaths((folder.Path() / "game").string());
        return made;
    }();
    return dat;
}

}  // namespace fuzz_support
