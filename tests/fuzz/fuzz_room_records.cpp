// Any bytes read as a room's stored records: a hit-box list, then a frame-set list, then
// the frame states of those frame sets; and, from the start again, as the own record of a
// room of every registered kind. Each read either succeeds or throws VekException; it never
// crashes, hangs or reads out of bounds. What was read writes itself back and reads back to
// the same bytes, taking exactly the bytes it wrote. A record the game's own room takes is
// then drawn as the game draws it, on entering the room: what reads but cannot be drawn shows
// here too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/ac8_library.h"
#include "foundation/config.h"
#include "foundation/stream.h"
#include "foundation/vek_exception.h"
#include "shell/game_context.h"
#include "shell/hit_box.h"
#include "shell/init_script.h"
#include "shell/room.h"
#include "tests/fuzz/every_room_kind.h"
#include "tests/fuzz/fuzz_game_folder.h"
#include "tests/support/quiet_world_window.h"
#include "tests/support/record_framing.h"

namespace {

template <class List>
void ExpectStableRoundTrip(List& list) {
    TMemoryStream first;
    list.SaveToStream(first);
    first.Seek(0);
    List again;
    again.LoadFromStream(first);
    TMemoryStream second;
    again.SaveToStream(second);
    if (first.Bytes() != second.Bytes()) std::abort();
}

// Every kind reads the bytes as its own record; a record it takes must be framed.
void FuzzEveryRoomKind(const std::uint8_t* data, std::size_t size) {
    TQuietWindow window;
    TAC8Library library;
    TGameContext context{library};
    TConfig config;
    TWorld world(window, context, config);
    for (const TKindRoom& kind : AddRoomOfEveryKind(world)) {
        TMemoryStream input(data, size);
        try {
            kind.Room->ReadData(input);
        } catch (const VekException&) {
            continue;
        }
        TRoom* fresh = AddRoomOfKind(world, kind.KindWord, kind.Room->GetID() + "COPY");
        if (fresh == nullptr || !testing_support::CheckRoomRecordFraming(*kind.Room, *fresh).empty()) std::abort();
    }
}

// The game's house started as the game starts it, over the built pictures: the rooms of its
// init script, with the boxes, frame sets and backgrounds their drawing needs. Built once per
// process, as it costs many times more than one input.
class TDrawingHouse {
public:
    TDrawingHouse() {
        FLibrary.Open(fuzz_support::BuiltDataFile("Zorvik.ac8"));
        const std::filesystem::path& dat = fuzz_support::GameDataFolder("fuzz_room_records");
        FWorld.OpenPlayer(u"Fuzz", [&](TWorld& world) { LoadGameScript(world, dat); });
        // Nothing of the fuzzing is a game to keep.
        FWorld.KeepSavedGame(TKeepSavedGame::StartFailed);
        FWorld.Begin();
        for (TRoom* room : FWorld.Rooms()) {
            TMemoryStream record;
            room->WriteData(record);
            FStartRecords.push_back(record.Bytes());
        }
    }

    // Each room reads the bytes as its record; the game then enters each room that took any
    // of them, which draws it whole. Every room gets its first record back afterwards, and the
    // game returns to its start room, so no input leaves anything for the next and no room
    // reads while it is entered.
    void ReadAndDraw(const std::uint8_t* data, std::size_t size) {
        std::vector<std::string> taken;
        for (TRoom* room : FWorld.Rooms()) {
            TMemoryStream input(data, size);
            try {
                room->ReadData(input);
            } catch (const VekException&) {
                continue;
            }
            if (input.Position() > 0) taken.push_back(room->GetID());
        }
        for (const std::string& id : taken) FWorld.GoRoom(id);
        if (!taken.empty()) FWorld.GoRoom(FWorld.GetStartRoom());
        std::size_t i = 0;
        for (TRoom* room : FWorld.Rooms()) {
            TMemoryStream start(FStartRecords[i].data(), FStartRecords[i].size());
            ++i;
            room->ReadData(start);
        }
    }

private:
    TQuietWindow FWindow;
    TAC8Library FLibrary;
    TGameContext FContext{FLibrary};
    TConfig FConfig;
    TWorld FWorld{FWindow, FContext, FConfig};
    std::vector<std::vector<std::uint8_t>> FStartRecords;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisterGameClassesOnce();
    FuzzEveryRoomKind(data, size);
    static TDrawingHouse house;
    house.ReadAndDraw(data, size);

    TMemoryStream input(data, size);
    TRoom room("fuzz");
    try {
        room.HitBoxes().LoadFromStream(input);
        ExpectStableRoundTrip(room.HitBoxes());
        for (auto* box : NodesOf<THitBox>(room.HitBoxes())) {
            box->HitTest(0, 0);
            box->GetCursor(0, 0);
        }
        TFrameSetList frameSets;
        frameSets.LoadFromStream(input);
        ExpectStableRoundTrip(frameSets);
        while (TFrameSet* frameSet = frameSets.First()) room.AddFrameSet(frameSets.Remove(frameSet));
        room.LoadFrameStates(input);
    } catch (const VekException&) {
    }
    return 0;
}
