/*
 * Reads and writes the saved game's header and, through the world, each room's record. ReadSaved
 * reads no room when the header is refused; WriteSaved writes the records in the same room order
 * that ReadSaved reads them, since the records carry no framing.
 */
#include "saved_game.h"

#include "foundation/common.h"
#include "foundation/stream.h"
#include "foundation/stream_values.h"
#include "room.h"
#include "world.h"

namespace {
constexpr std::uint16_t kMagic[3] = {0x0051, 0x0045, 0x0053};
}  // namespace

TSavedGameHeader ReadSavedGameHeader(TStream& s) {
    TSavedGameHeader header;
    // Four 16-bit words and one state byte make the 9 bytes; a shorter stream returns the
    // defaults, neither accepted nor newer.
    if (s.Remaining() < kSavedGameHeaderSize) return header;
    header.Accepted = true;
    for (int i = 0; i < 4; ++i) {
        const std::uint16_t value = ReadU16(s);
        // All four words are read even after a mismatch. After matching magic, version 12 gives
        // Newer true and Accepted false, 3 sets Version to 3, and 9 leaves the default 9.
        if (i < 3) {
            if (value != kMagic[i]) header.Accepted = false;
        } else if (value < kSavedGameVersion) {
            header.Version = static_cast<std::uint8_t>(value);
        } else if (value > kSavedGameVersion) {
            header.Newer = header.Accepted;
            header.Accepted = false;
        }
    }
    header.State = ReadU8(s);
    return header;
}

void WriteSavedGameHeader(TStream& s, std::uint8_t state) {
    for (std::uint16_t value : kMagic) WriteWord(s, value);
    WriteWord(s, kSavedGameVersion);
    WriteByte(s, state);
}

// --- The world's side ---

bool TWorld::ReadHeader(TStream& s) {
    const TSavedGameHeader header = ReadSavedGameHeader(s);
    // Version and state are kept even when the header is refused.
    FFileVersion = header.Version;
    FSavedState = header.State;
    return header.Accepted;
}

bool TWorld::ReadSaved(TStream& s) {
    if (!ReadHeader(s)) return false;
    for (auto* room : NodesOf<TRoom>(FRooms)) room->ReadSavedRecord(s, FFileVersion);
    return true;
}

void TWorld::WriteSaved(TStream& s) {
    WriteSavedGameHeader(s, FSavedState);
    for (auto* room : NodesOf<TRoom>(FRooms)) room->WriteData(s);
}
