/*
 * Reads the current puzzle number from the "PUZZLE" room through TCurrentPuzzleAnswer, giving 0
 * for a missing room or any number outside 2 to 4.
 */
#include "rooms/questions/puzzle_number.h"

#include "shell/room.h"
#include "shell/room_world.h"

int CurrentPuzzleNumber(const TRoomWorld& world) {
    const auto* puzzles = dynamic_cast<const TCurrentPuzzleAnswer*>(world.FindRoom("PUZZLE"));
    if (puzzles == nullptr) return 0;
    const int number = puzzles->CurrentPuzzleNumber();
    return number >= 2 && number <= 4 ? number : 0;
}
