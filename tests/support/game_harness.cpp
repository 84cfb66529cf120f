/*
 * Runs the game headless for tests, against a temporary game folder that the constructor fills
 * once with a library, waves and songs. Start builds a TSession, which holds every object one run
 * needs, creates the world in it, opens the player's rooms through BuildRooms, then begins the
 * world and settles. Clicks, drags, buttons and ticks go through the session's control host or the
 * world, and each one ends in Settle, which drains queued events. Close destroys the session. When
 * a world had been running, it may also copy the saved game into a seed folder. Restart is Close
 * then Start over the same folder, so the saved game carries across.
 */
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "../engine/wave_builder.h"
#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/ac8_library.h"
#include "engine/sound/midi_player.h"
#include "engine/sound/wave_man.h"
#include "foundation/text.h"
#include "foundation/config.h"
#include "platform/controls.h"
#include "platform/event_queue.h"
#include "platform/headless/fake_clock.h"
#include "platform/headless/headless_song_output.h"
#include "platform/headless/headless_wave_output.h"
#include "rooms/game_classes.h"
#include "shell/room.h"
#include "shell/songs.h"
#include "shell/game_context.h"
#include "shell/sound_list.h"
#include "shell/music_ended.h"
#include "shell/strings/game_string.h"
#include "tests/support/test_house.h"

namespace testing_support {

namespace {
// Each id from 0 to 79 gets a wave file and, unless LoadSoundList replaces it, a sound-list entry
// under the same name.
constexpr int kWaveCount = 80;
// Wave id n is built from 200 + n samples. SoundLog reads a write's byte count minus this base as
// the wave's id.
constexpr std::size_t kWaveBaseSamples = 200;
// Each Tick advances the fake clock by this many milliseconds.
constexpr std::int64_t kTickMs = 55;

// Gives the one name used for both the wave file and the sound-list entry: id 12 is "w12", so the
// file is "w12.wav".
std::string WaveName(int id) { return "w" + std::to_string(id); }
}  // namespace

// Everything a run of the game has: made at Start, ended at Close, so a restart builds it
// all again over the same folder.
class TSession {
public:
    // Members initialise in declaration order, not in the order listed here. Queue must stay
    // declared before Waves and Songs, those before WaveMan and Player, and Player before
    // Schedule, or each would be built over an object not yet made.
    TSession(const THarnessOptions& options, TGameContext& context, platform::FakeClock& clock,
             const std::filesystem::path& dataFolder)
        : Context(context),
          Waves(Queue, clock),
          Songs(Queue),
          WaveMan(Waves, true),
          Player(Songs, true),
          Schedule(Player, clock, context.RandomNumbers()) {
        Config.BeginWithGiftScreen = options.BeginWithGiftScreen;
        Config.AllowPrinterUse = options.AllowPrinterUse;
        // The library's file name comes from the game strings, so it matches the file the harness
        // constructor wrote under the same name.
        Library.Open(dataFolder / Utf16ToUtf8(GameString(GameStringMainLibraryFile)));
        WaveMan.SetFolder((dataFolder / "wav").string());
        Player.SetFolder((dataFolder / "mid").string());
        // A supplied LoadSoundList takes the place of the default list of 80 waves entirely.
        if (options.LoadSoundList)
            options.LoadSoundList(SoundList);
        else
            for (int id = 0; id < kWaveCount; ++id) SoundList.AddSoundInfo(WaveName(id), id);
        // The context points into this session's members. The destructor clears these pointers
        // before the members go.
        Context.SetLibrary(&Library);
        Context.SetSoundObjects(&WaveMan, &SoundList);
        // Lets the window's message-pump and music calls reach this session's queue and schedule.
        Window.FSession = this;
    }
    ~TSession() {
        // The world goes first, while the library and sound objects it may use are still attached
        // to the context.
        World.reset();
        Context.SetSoundObjects(nullptr, nullptr);
        Context.SetLibrary(nullptr);
        Queue.Cancel(nullptr);
        Library.Close();
    }

    TGameContext& Context;
    platform::EventQueue Queue;
    platform::HeadlessWaveOutput Waves;
    platform::HeadlessSongOutput Songs;
    TWaveMan WaveMan;
    TMidiPlayer Player;
    TSongSchedule Schedule;
    TSoundList SoundList;
    TAC8Library Library;
    TConfig Config;
    THarnessWindow Window;
    platform::ControlHost Host{kPlayAreaWidth, kPlayAreaHeight};
    // Null until Start creates the world, and null again after a failed OpenPlayer. Running tests
    // this field.
    std::unique_ptr<TWorld> World;
    // The two start unequal, so the first Tick sends SetFocus(true) to the world.
    bool WasActive = false;
    bool Active = true;
};

void THarnessWindow::ProcessPendingMessages() {
    if (FSession != nullptr) FSession->Queue.Drain();
}
void THarnessWindow::PlayMusic(std::int32_t song) {
    if (FSession != nullptr) FSession->Schedule.PlayMusic(song);
}
void THarnessWindow::StopMusic() {
    if (FSession != nullptr) FSession->Schedule.StopMusic();
}

// Seeds the random numbers and fills in the default house and library. It writes the game's
// content once per harness, so every Start and Restart reads the same folder.
TGameHarness::TGameHarness(THarnessOptions options)
    : FOptions(std::move(options)), FClock(std::make_unique<platform::FakeClock>()) {
    FContext.RandomNumbers().Seed(FOptions.RandomSeed);
    if (!FOptions.BuildRooms) FOptions.BuildRooms = BuildTestHouse;
    if (!FOptions.WriteLibrary) FOptions.WriteLibrary = WriteTestHouseLibrary;
    RegisterGameClasses();
    const std::filesystem::path data = FFolder.Path() / "dat";
    if (!FOptions.ContentFolder.empty()) {
        std::filesystem::copy(FOptions.ContentFolder, data,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // A content folder replaces all the generated library, wave and song files.
        return;
    }
    FOptions.WriteLibrary(data / Utf16ToUtf8(GameString(GameStringMainLibraryFile)));
    for (int id = 0; id < kWaveCount; ++id)
        wavetest::WriteFile(data / "wav" / (WaveName(id) + ".wav"), wavetest::SimpleWave(kWaveBaseSamples + std::size_t(id)));
    // Every song from kFirstSong up to, but not including, kLastSong gets a file holding only the
    // four bytes 'M','T','h','d'.
    for (std::int32_t song = kFirstSong; song < kLastSong; ++song)
        wavetest::WriteFile(data / "mid" / (std::string(SongFileName(song)) + ".mid"), {'M', 'T', 'h', 'd'});
}

TGameHarness::~TGameHarness() {
    try {
        Close();
    } catch (...) {
        // A harness going away never throws; the seed copy is only a convenience.
    }
}

void TGameHarness::Start() {
    // Every start makes a new session, so nothing from an earlier run survives except the files in
    // the folder.
    FSession = std::make_unique<TSession>(FOptions, FContext, *FClock, FFolder.Path() / "dat");
    TSession& s = *FSession;
    s.World = std::make_unique<TWorld>(s.Window, FContext, s.Config);
    s.Host.Add(s.World->View());
    // The callbacks check s.World because a sound or song can end while the world is absent, as it
    // is during the session's destructor.
    s.WaveMan.SetOnSoundEnded([&s](std::uint16_t id) {
        if (s.World) s.World->SoundEnded(id);
    });
    s.Schedule.SetOnMusicEnded([&s](std::int32_t song) {
        if (s.World) s.World->MusicEnded(song);
    });
    // If OpenPlayer throws, the session is dropped before rethrowing, so Running is false
    // afterwards and the saved-game tests can check the file that is left.
    try {
        s.World->OpenPlayer(FOptions.Player, FOptions.BuildRooms);
    } catch (...) {
        // The program ends after a failed start: the world goes as it would.
        FSession.reset();
        throw;
    }
    s.World->Begin();
    Settle();
}

void TGameHarness::Close() {
    // Captured before the reset, so a second Close, or a Close after a failed Start, copies no
    // seed.
    const bool wasRunning = Running();
    FSession.reset();
    if (wasRunning) KeepSavedGameAsFuzzSeed();
}

// With ZORVIK_SAVED_GAME_SEEDS naming a folder, every saved game a test leaves behind is
// copied there: the saved-game fuzz target's seeds come from real play of every room.
void TGameHarness::KeepSavedGameAsFuzzSeed() const {
    // When the variable is unset or empty, nothing is copied.
    const char* folder = std::getenv("ZORVIK_SAVED_GAME_SEEDS");
    if (folder == nullptr || *folder == 0) return;
    // Errors are collected here and ignored: a seed that cannot be copied never fails a test.
    std::error_code ec;
    const std::filesystem::path saved = SavedGameFile();
    if (!std::filesystem::is_regular_file(saved, ec)) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The counter is shared by all harnesses in the process, so names stay unique, for example
    // "SavedGame.TwoChildrenKeepTwoGames.3".
    static int counter = 0;
    const std::string name = std::string(test != nullptr ? test->test_suite_name() : "game") + "." +
                             (test != nullptr ? test->name() : "close") + "." + std::to_string(++counter);
    std::filesystem::create_directories(folder, ec);
    std::filesystem::copy_file(saved, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

void TGameHarness::Restart() {
    Close();
    Start();
}

bool TGameHarness::Running() const { return FSession != nullptr && FSession->World != nullptr; }

// Other accessors call this as a guard, so they throw logic_error before touching a missing
// session.
TWorld& TGameHarness::World() {
    if (!Running()) throw std::logic_error("the game harness has no world: call Start first");
    return *FSession->World;
}

THarnessWindow& TGameHarness::Window() {
    World();
    return FSession->Window;
}

TConfig& TGameHarness::Config() {
    World();
    return FSession->Config;
}

// What the main window's loop does between timer events: queued platform events run and
// the window paints what was invalidated.
void TGameHarness::Settle() {
    if (!Running()) return;
    FSession->Queue.Drain();
    THarnessWindow& window = FSession->Window;
    // A mouse move the window marked as due is replayed at the last mouse point. Running is then
    // checked again, because handling it may have ended the game.
    if (window.MoveDue && window.Mouse) {
        window.MoveDue = false;
        FSession->Host.MouseMove(window.Mouse->X, window.Mouse->Y);
        if (!Running()) return;
        FSession->Queue.Drain();
    }
    FSession->Host.PaintInvalid();
}

void TGameHarness::Tick(int count) {
    for (int i = 0; i < count && Running(); ++i) {
        TSession& s = *FSession;
        // Focus changes reach the world before the tick in which they happen.
        if (s.Active != s.WasActive) {
            s.World->SetFocus(s.Active);
            s.WasActive = s.Active;
        }
        s.World->SetFlags(kWorldIdle, true);
        // The clock advances before the song-end check, so a song due within these 55 ms ends in
        // this tick.
        FClock->Advance(kTickMs);
        s.Schedule.CheckSongEnd();
        // While inactive the world is not ticked, but the clock, the songs and the wave output
        // still move on.
        if (s.Active) s.World->Tick(1);
        s.Waves.Update();
        Settle();
    }
}

void TGameHarness::SetActive(bool active) {
    World();
    FSession->Active = active;
}

void TGameHarness::SetKeys(bool shift, bool ctrl, bool del) { Window().Keys = TKeyState{shift, ctrl, del}; }

// --- Mouse ---

std::optional<TPoint> TGameHarness::PointOnBox(std::string_view name) {
    // Every failure is non-fatal: it adds a test failure and returns nullopt, and callers then do
    // nothing.
    TRoom* room = Room();
    if (room == nullptr) {
        ADD_FAILURE() << "no current room to find the box " << name << " in";
        return std::nullopt;
    }
    THitBox* box = room->FindHitBox(name);
    if (box == nullptr) {
        ADD_FAILURE() << "room " << room->GetID() << " has no box " << name;
        return std::nullopt;
    }
    if (box->Disabled) {
        ADD_FAILURE() << "box " << name << " of room " << room->GetID() << " is disabled";
        return std::nullopt;
    }
    const TRect& r = box->Rect;
    const TPoint centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    // The centre is tried first. Otherwise the box is scanned row by row, and the first pixel
    // where this box wins the hit test is used.
    if (room->HitBoxes().HitTest(centre.X, centre.Y) == box) return centre;
    for (std::int32_t y = r.Top; y < r.Bottom; ++y)
        for (std::int32_t x = r.Left; x < r.Right; ++x)
            if (room->HitBoxes().HitTest(x, y) == box) return TPoint{x, y};
    ADD_FAILURE() << "box " << name << " of room " << room->GetID() << " is hidden by an earlier box";
    return std::nullopt;
}

std::vector<TGameHarness::TBoxPoint> TGameHarness::EnabledBoxes() const {
    std::vector<TBoxPoint> boxes;
    TRoom* room = Room();
    if (room == nullptr) return boxes;
    const THitBoxList& list = room->HitBoxes();
    for (auto* box : NodesOf<THitBox>(list)) {
        if (box->Disabled) continue;
        const TRect& r = box->Rect;
        // Boxes are clipped to the play area first. A box from Left -10 to Right 20 is searched
        // between 0 and 20, with its centre at 10.
        const std::int32_t left = std::max<std::int32_t>(r.Left, 0);
        const std::int32_t top = std::max<std::int32_t>(r.Top, 0);
        const std::int32_t right = std::min<std::int32_t>(r.Right, kPlayAreaWidth);
        const std::int32_t bottom = std::min<std::int32_t>(r.Bottom, kPlayAreaHeight);
        if (left >= right || top >= bottom) continue;
        const TPoint centre{(left + right) / 2, (top + bottom) / 2};
        std::optional<TPoint> at;
        if (list.HitTest(centre.X, centre.Y) == box) at = centre;
        // A coarse search is enough: a box that shows only in slivers under its neighbours is
        // one a child would hardly find either.
        for (std::int32_t y = top; !at && y < bottom; y += 3)
            for (std::int32_t x = left; !at && x < right; x += 3)
                if (list.HitTest(x, y) == box) at = TPoint{x, y};
        if (at) boxes.push_back({box->GetID(), *at});
    }
    return boxes;
}

void TGameHarness::MouseDown(TPoint at) {
    // The mouse point is stored first so that Settle can replay a pending move there.
    Window().Mouse = at;
    FSession->Host.MouseDown(platform::MouseButton::Left, at.X, at.Y);
    Settle();
}

void TGameHarness::MouseMove(TPoint at) {
    Window().Mouse = at;
    FSession->Host.MouseMove(at.X, at.Y);
    Settle();
}

void TGameHarness::MouseUp(TPoint at) {
    Window().Mouse = at;
    FSession->Host.MouseUp(platform::MouseButton::Left, at.X, at.Y);
    Settle();
}

void TGameHarness::Click(std::string_view box) {
    const std::optional<TPoint> at = PointOnBox(box);
    if (!at) return;
    MouseDown(*at);
    // The button is released only if the game still runs, since the press may have closed it.
    if (Running()) MouseUp(*at);
}

void TGameHarness::Drag(std::string_view box, TPoint to, int steps) {
    const std::optional<TPoint> from = PointOnBox(box);
    if (!from) return;
    MouseDown(*from);
    for (int i = 1; i <= steps && Running(); ++i)
        MouseMove(TPoint{from->X + (to.X - from->X) * i / steps, from->Y + (to.Y - from->Y) * i / steps});
    if (Running()) MouseUp(to);
}

std::int16_t TGameHarness::ViewCursor() { return World().View().Cursor; }

// --- Buttons ---

void TGameHarness::PressNav(int index) {
    THarnessWindow& window = Window();
    // Button indices are 1-based, so index 1 reads NavStates[0].
    if (index < 1 || index > kNavButtonCount) {
        ADD_FAILURE() << "there is no room button " << index;
        return;
    }
    if (window.NavGreyed || window.NavStates[std::size_t(index - 1)] != TNavState::Normal) {
        ADD_FAILURE() << "room button " << index << " does not take clicks now";
        return;
    }
    World().NavButtonClick(index);
    Settle();
}

void TGameHarness::PressAction(int index) {
    THarnessWindow& window = Window();
    if (index < 1 || index > kActionButtonCount) {
        ADD_FAILURE() << "there is no action button " << index;
        return;
    }
    const TActionCommand command = window.ActionCommands[std::size_t(index - 1)];
    if (command == TActionCommand::None || window.ActionStates[std::size_t(index - 1)] != TActionState::Normal) {
        ADD_FAILURE() << "action button " << index << " does not take clicks now";
        return;
    }
    World().ActionButtonClick(command);
    Settle();
}

void TGameHarness::PressTutor() {
    World().TutorClick();
    Settle();
}

void TGameHarness::PressAbout() {
    World().ShowAbout();
    Settle();
}

// --- Sounds ---

bool TGameHarness::CompleteSound() {
    World();
    // Returns true only when the wave output had a pending sound to complete.
    const bool completed = FSession->Waves.CompleteOldest() != 0;
    Settle();
    return completed;
}

bool TGameHarness::EndSong() {
    World();
    const bool ended = FSession->Songs.EndSong();
    Settle();
    return ended;
}

std::vector<int> TGameHarness::SoundLog() const {
    std::vector<int> log;
    if (FSession == nullptr) return log;
    // An entry of 5 means the write of wave 5, built from 205 samples.
    for (const auto& write : FSession->Waves.Writes()) log.push_back(int(write.Bytes) - int(kWaveBaseSamples));
    return log;
}

const TMidiPlayer& TGameHarness::SongPlayer() {
    World();
    return FSession->Player;
}

std::int64_t TGameHarness::SongEndTime() {
    World();
    return FSession->Schedule.SongEndTime();
}

std::vector<std::string> TGameHarness::SongLog() const {
    std::vector<std::string> log;
    if (FSession == nullptr) return log;
    // Each opened song is logged by its file name without the extension.
    for (const auto& file : FSession->Songs.Opened()) log.push_back(file.stem().string());
    return log;
}

// --- State ---

TRoom* TGameHarness::Room() const { return Running() ? FSession->World->GetCurrentRoom() : nullptr; }

std::string TGameHarness::RoomName() const {
    TRoom* room = Room();
    return room == nullptr ? std::string() : room->GetID();
}

std::vector<std::string> TGameHarness::Stack() const {
    std::vector<std::string> names;
    if (!Running()) return names;
    for (auto* node : NodesOf<TRoomStackNode>(FSession->World->RoomStack()))
        names.push_back(node->Room != nullptr ? node->Room->GetID() : std::string());
    return names;
}

std::uint16_t TGameHarness::Flags() const { return Running() ? FSession->World->GetFlags() : 0; }

TAC8ImageData& TGameHarness::View() {
    TAC8ImageData* view = World().GetViewImage();
    if (view == nullptr) throw std::logic_error("the world has no view picture");
    return *view;
}

std::uint8_t TGameHarness::ViewPixel(std::int32_t x, std::int32_t y) { return View().GetPixel(TPoint{x, y}); }

std::uint32_t TGameHarness::ScreenPixel(std::int32_t x, std::int32_t y) {
    World();
    return FSession->Host.PixelAt(x, y);
}

int TGameHarness::CountViewPixels(std::uint8_t colour) {
    int count = 0;
    // Counts over a fixed 512-by-320 area.
    for (std::int32_t y = 0; y < 320; ++y)
        for (std::int32_t x = 0; x < 512; ++x)
            if (ViewPixel(x, y) == colour) ++count;
    return count;
}

// The saved-game tests show that this path is empty when there is no game folder.
std::filesystem::path TGameHarness::SavedGameFile() const { return TConfig::SavedGamePath(FOptions.Player); }

std::string TGameHarness::MessageTexts() {
    std::string all;
    // Each message's text is followed by a newline, so two messages give two lines.
    for (const auto& message : Messages()) all += Utf16ToUtf8(message.Text) + "\n";
    return all;
}

}  // namespace testing_support
