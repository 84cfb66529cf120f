/*
 * Keeps one optional row per snapshot kind in a function-local static table of kLastKind + 1
 * entries, indexed directly by the kind number. RegisterSnapshotKind checks the number, the three
 * routines and every size before storing a copy of the row. FindSnapshotKind returns a pointer
 * into that table. HandSnapshotToAlbum finds the album room and passes the snapshot on only when
 * the kind has a row.
 */
#include "rooms/album/snapshot_kinds.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "rooms/album/album_room.h"
#include "rooms/album/album_room_words.h"
#include "shell/room_world.h"

namespace {
// Kinds 0 to 5 and 11; 6 to 10 were never made.
constexpr std::uint8_t kLastKind = 11;

std::array<std::optional<TSnapshotKind>, kLastKind + 1>& Table() {
    static std::array<std::optional<TSnapshotKind>, kLastKind + 1> table;
    return table;
}
}  // namespace

// Numbers 6 to 10 fail here, so they can be neither registered nor found.
bool IsSnapshotKindNumber(std::uint8_t kind) { return kind <= 5 || kind == kLastKind; }

void RegisterSnapshotKind(const TSnapshotKind& kind) {
    if (!IsSnapshotKindNumber(kind.Kind)) throw std::invalid_argument("no such snapshot kind");
    if (kind.Draw == nullptr || kind.Read == nullptr || kind.Write == nullptr)
        throw std::invalid_argument("a snapshot kind needs its drawing, reading and writing");
    // The wide share may not exceed the whole width: 2 of 3 passes, while 3 of 2 raises.
    if (kind.Thumbnail.Width <= 0 || kind.Thumbnail.Height <= 0 || kind.Full.Width <= 0 || kind.Full.Height <= 0 ||
        kind.Hung.Width <= 0 || kind.Hung.Height <= 0 || kind.Hung.Width > kLargestHungPicture.Width ||
        kind.Hung.Height > kLargestHungPicture.Height || kind.WidePrintShare <= 0 ||
        kind.WidePrintShareOf < kind.WidePrintShare)
        throw std::invalid_argument("a snapshot kind needs its sizes");
    Table()[kind.Kind] = kind;
}

const TSnapshotKind* FindSnapshotKind(std::uint8_t kind) {
    if (kind > kLastKind || !Table()[kind]) return nullptr;
    // The pointer refers into the static table, so a later registration of the same number changes
    // what it sees.
    return &*Table()[kind];
}

void UnregisterSnapshotKind(std::uint8_t kind) {
    if (kind <= kLastKind) Table()[kind].reset();
}

bool HandSnapshotToAlbum(TRoomWorld& world, std::unique_ptr<TSnapshot> snapshot, std::uint8_t kind) {
    auto* album = dynamic_cast<TAlbumRoom*>(world.FindRoom(album_room_words::kAlbumRoom));
    // On any false return the snapshot is destroyed with the by-value parameter.
    if (album == nullptr || snapshot == nullptr || FindSnapshotKind(kind) == nullptr) return false;
    album->AddPicture(std::move(snapshot), kind);
    return true;
}
