#pragma once
// A slate photo keeps each sticker's seeds as they lie in its pictures, and its reader checks
// them there; the fill map is what they come from. This is the one check, for the map tests
// and the map's fuzz target alike, that a map gives photos the album takes back: every
// sticker at full and half size, plain and mirrored, photographed on its page and read back.
// It reports what went wrong as text (empty when every photo reads back).
#include <memory>
#include <string>

#include "foundation/stream.h"
#include "rooms/slate/slate_drawing.h"
#include "rooms/slate/slate_map.h"
#include "rooms/slate/slate_pieces.h"
#include "rooms/slate/slate_snapshot.h"
#include "tests/support/record_framing.h"

namespace testing_support {

inline std::string CheckSlatePhotosReadBack(const std::shared_ptr<const TSlateMap>& map) {
    for (int index = kFirstSticker; index <= kLastSticker; ++index)
        for (const bool half : {false, true})
            for (const bool mirrored : {false, true}) {
                TSlateDrawingState state;
                state.Background.Colours.assign(map->RegionCount(0), kUnfilledColour);
                TSlateObjectState sticker;
                sticker.MapIndex = static_cast<std::uint8_t>(index);
                sticker.Half = half;
                sticker.Mirrored = mirrored;
                sticker.Colours.assign(map->RegionCount(index), kUncolouredSticker);
                state.Stickers.push_back(sticker);
                // The drawing builds no pictures until it is drawn: the photo needs none.
                TSlateDrawing drawing(map);
                drawing.SetState(state);
                const TStaticSlateDrawing photo(drawing);
                std::unique_ptr<TStaticSlateDrawing> read;
                const std::string fault = CheckRecordFraming([&](TStream& s) { photo.WriteTo(s); },
                                                             [&](TStream& s) { read = TStaticSlateDrawing::ReadFrom(s, *map); },
                                                             [&](TStream& s) { read->WriteTo(s); });
                if (!fault.empty())
                    return "sticker " + std::to_string(index) + (half ? " halved" : "") +
                           (mirrored ? " mirrored" : "") + ": " + fault;
            }
    return {};
}

}  // namespace testing_support
