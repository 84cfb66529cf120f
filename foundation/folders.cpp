/*
 * Resolves the folder set and keeps it in module state, together with a startup-failure flag.
 * InitialiseFolders calls EnsurePaths, which runs SetPaths only when forced or before the first
 * resolution. SetPaths settles the program folder through ReadProgramDir, then fills the desktop,
 * common data, maker, game and data folders. Every non-empty stored folder ends in '/'. ClearPaths
 * resets both the set and the flag.
 */
#include "folders.h"

#include <optional>

#include "messages.h"
#include "platform/key_store.h"
#include "platform/known_folders.h"
#include "text.h"
#include "vek_exception.h"

namespace {
TFolderSet gFolders;
bool gStartupFailed = false;

constexpr const char* kMakerKey = "Software\\Vek! Software";
constexpr const char* kGameKey = "Software\\Vek! Software\\Zorvik";

std::string WithTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string WithoutTrailingSlash(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

std::string ReadKey(const char* key, const char* name) {
    const platform::KeyStore* store = platform::InstalledKeyStore();
    if (store == nullptr) return {};
    return store->ReadText(key, name).value_or(std::string());
}
}  // namespace

const TFolderSet& Folders() { return gFolders; }
bool StartupFailed() { return gStartupFailed; }

void ReadProgramDir() {
    // A program folder that is already set, trailing slashes aside, is kept.
    if (!WithoutTrailingSlash(gFolders.ProgramFolder).empty()) return;
    const platform::KnownFolders* known = platform::InstalledKnownFolders();
    if (known != nullptr) {
        const std::string chosen = known->ProgramFolderOverride();
        if (!chosen.empty()) {
            gFolders.ProgramFolder = WithTrailingSlash(chosen);
            return;
        }
    }
    const std::string development = ReadKey(kMakerKey, "DevHomeZorvik");
    std::string program = ReadKey(kGameKey, "Directory");
    // The development value, with the game's subfolder appended, is used only when the installed
    // directory is empty or not a folder.
    if ((program.empty() || !platform::IsFolder(program)) && !development.empty())
        program = WithTrailingSlash(development) + "Zorvik";
    // This may store empty text. SetPaths then falls back to the running program's folder.
    gFolders.ProgramFolder = WithTrailingSlash(program);
}

void SetPaths(const std::string& gameFolder) {
    ReadProgramDir();
    const platform::KnownFolders* known = platform::InstalledKnownFolders();
    if (WithoutTrailingSlash(gFolders.ProgramFolder).empty() && known != nullptr)
        gFolders.ProgramFolder = WithTrailingSlash(known->RunningProgramFolder());

    if (known != nullptr) {
        const std::string desktop = known->DesktopFolder();
        if (!desktop.empty()) gFolders.DesktopFolder = WithTrailingSlash(desktop);
    }

    const std::optional<std::string> common = known != nullptr ? known->CommonDataFolder() : std::nullopt;
    // Nothing else can be placed without this folder, so SetPaths stops here and InitialiseFolders
    // turns the exception into a message.
    if (!common || common->empty()) throw VekException("SetPaths: Unable to get public documents path");

    gFolders.CommonDataFolder = WithTrailingSlash(*common);
    gFolders.MakerFolder = gFolders.CommonDataFolder + "Kettlebrook/";
    gFolders.GameBaseFolder = gFolders.MakerFolder;
    gFolders.GameFolder =
        platform::IsFolder(gameFolder) ? WithTrailingSlash(gameFolder) : gFolders.GameBaseFolder + "Zorvik/";

    // The data folders are fixed by the first resolution; the sound and song players keep them.
    if (!gFolders.DataFolder.empty()) return;
    gFolders.DataFolder = gFolders.GameFolder + "dat/";
    gFolders.WaveFolder = gFolders.DataFolder + "wav/";
    gFolders.SongFolder = gFolders.DataFolder + "mid/";
}

void EnsurePaths(bool force, const std::string& gameFolder) {
    if (force || gFolders.CommonDataFolder.empty()) SetPaths(gameFolder);
}

void InitialiseFolders(const std::u16string& caption) {
    try {
        EnsurePaths(false, std::string());
    } catch (const VekException& e) {
        ShowInfo(caption, Utf8ToUtf16(e.what()));
        // The folders set before the throw stay as they are.
        gStartupFailed = true;
    }
}

void ClearPaths() {
    gFolders = TFolderSet{};
    gStartupFailed = false;
}
