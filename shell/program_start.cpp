/*
 * Runs the game's start-up checks in a fixed order and opens the start library before any main
 * window exists. Prepare sets up the folders, then checks for a display, its colour depth, a
 * single running copy and the required data files. It then clears leftover replace files, opens
 * the start library and hands it to the loading window through the services. Each check that stops
 * the start shows at most one box through Box and tells the caller whether the program ended or
 * failed.
 */
#include "shell/program_start.h"

#include <filesystem>

#include "engine/graphics/ac8_library.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/text.h"
#include "foundation/vek_exception.h"
#include "platform/file_replace.h"
#include "platform/message_boxes.h"
#include "shell/application_title.h"
#include "shell/strings/game_string.h"

namespace {

// Without installed message boxes nothing is shown and the answer is Closed, so a Yes/No question
// such as the sixteen-colour warning counts as No.
platform::MessageAnswer Box(const std::u16string& text, platform::MessageButtons buttons, platform::MessageIcon icon) {
    platform::MessageBoxes* boxes = platform::InstalledMessageBoxes();
    return boxes == nullptr ? platform::MessageAnswer::Closed : boxes->Show(kApplicationTitle, text, buttons, icon);
}

void ShowMissing(const std::string& path) {
    Box(FormatGameString(GameStringFileNotFound, {Utf8ToUtf16(path)}), platform::MessageButtons::Ok,
        platform::MessageIcon::Error);
}

// The error_code overload turns a failure to look into false instead of an exception; a folder
// under the file's name does not count either.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void OpenGameLibrary(TAC8Library& library, const std::string& path) {
    // Handlers are tried in order: the game's own errors pass first, and std::bad_alloc is caught
    // before std::exception, which it derives from, so a memory failure gets its own sentence.
    try {
        library.Open(path);
    } catch (const VekException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw VekException("The file \"" + path + "\" is damaged: it asks for more memory than there is.");
    } catch (const std::exception&) {
        throw VekException("The file \"" + path + "\" cannot be read.");
    }
}

std::u16string UnexpectedErrorText(const std::exception& error) {
    // The game's own errors carry UTF-8 text that is shown as it stands; every other error gets a
    // fixed sentence.
    if (dynamic_cast<const VekException*>(&error) != nullptr) return Utf8ToUtf16(error.what());
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return u"There is not enough memory to go on.";
    return u"An unexpected error occurred.";
}

std::u16string StartupProblemText(const std::u16string& message) {
    return std::u16string(kApplicationTitle) + u" encountered a problem on start-up: " + message;
}

bool CheckDataFiles() {
    EnsurePaths(false, "");
    const std::string& data = Folders().DataFolder;
    // The two libraries are checked before the scripts, and the first missing file returns at
    // once, so only one box appears.
    for (const std::uint16_t library : {GameStringStartLibraryFile, GameStringMainLibraryFile}) {
        const std::string path = data + Utf16ToUtf8(GameString(library));
        if (!Exists(path)) {
            ShowMissing(path);
            return false;
        }
    }
    // Either form of each script is enough; the message names the base path without an extension,
    // such as the data folder followed by init.
    for (const char* name : {"init", "sounds"}) {
        const std::string base = data + name;
        if (!Exists(base + ".dat") && !Exists(base + ".txt")) {
            ShowMissing(base);
            return false;
        }
    }
    return true;
}

TGameStart::TGameStart(TGameStartServices services) : FServices(std::move(services)) {}

TGameStart::~TGameStart() = default;

bool TGameStart::DisplayFound() {
    // A missing HasDisplay service counts as a display being present.
    if (!FServices.HasDisplay || FServices.HasDisplay()) return true;
    Box(kNoDisplayText, platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

bool TGameStart::CheckDisplay() {
    // Without a colour-depth service 24 bits are assumed; 1 bit refuses outright, 4 bits asks the
    // player, and any other depth passes.
    const std::int32_t bits = FServices.DisplayColourBits ? FServices.DisplayColourBits() : 24;
    if (bits == 1) {
        Box(GameString(GameStringMonochromeDisplay), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    if (bits == 4)
        return Box(GameString(GameStringSixteenColourDisplay), platform::MessageButtons::YesNo,
                   platform::MessageIcon::Warning) == platform::MessageAnswer::Yes;
    return true;
}

bool TGameStart::ClaimInstance() {
    // Without an instance service no single-copy check is made.
    if (FServices.Instance == nullptr) return true;
    switch (FServices.Instance->Claim()) {
    case platform::InstanceClaim::First:
        return true;
    case platform::InstanceClaim::AlreadyRunning:
        // The running copy has been asked to come to the front.
        return false;
    // A failed claim leaves the switch so that the service's reason is shown.
    case platform::InstanceClaim::Failed:
        break;
    }
    Box(std::u16string(kApplicationTitle) + u" cannot make sure that only one copy of it runs: " +
            Utf8ToUtf16(FServices.Instance->FailureReason()),
        platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

TStartOutcome TGameStart::Prepare() {
    InitialiseFolders(kApplicationTitle);
    // Without folders nothing can be found; the failure has been shown.
    if (StartupFailed()) return TStartOutcome::Failed;

    // Before the lock: a copy that cannot be seen must not turn later ones away.
    if (!DisplayFound()) return TStartOutcome::Failed;
    // From here on, a check that stops the start ends the program (Ended) rather than failing it.
    if (!CheckDisplay()) return TStartOutcome::Ended;
    if (!ClaimInstance()) return TStartOutcome::Ended;
    if (!CheckDataFiles()) return TStartOutcome::Ended;
    // Saves and record files cut short by a kill leave their temporary files; the one copy
    // that runs now is the only writer there could be.
    platform::RemoveLeftoverReplaceFiles(Folders().GameFolder);
    platform::RemoveLeftoverReplaceFiles(Folders().DataFolder);

    try {
        // The library reaches FStartLibrary only after Open succeeds, so a failed open leaves
        // StartLibrary() returning null.
        auto library = std::make_unique<TAC8Library>();
        OpenGameLibrary(*library, Folders().DataFolder + Utf16ToUtf8(GameString(GameStringStartLibraryFile)));
        FStartLibrary = std::move(library);
    } catch (const std::exception& e) {
        // A damaged library is a start-up failure like any other, never an uncaught error.
        Box(StartupProblemText(UnexpectedErrorText(e)), platform::MessageButtons::Ok, platform::MessageIcon::None);
        return TStartOutcome::Failed;
    }
    // The loading window owns the library from here on.
    if (FServices.ShowStartWindow) FServices.ShowStartWindow(std::move(FStartLibrary));
    // Without a ShowStartWindow service the library stays in FStartLibrary and StartLibrary()
    // keeps returning it; once handed over, it returns null.
    return TStartOutcome::Run;
}
