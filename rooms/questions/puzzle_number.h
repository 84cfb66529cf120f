#pragma once
// The puzzle room's "current-puzzle number", which the workshop's work table and the doll
// room's stage show: the size of the puzzle on the machine (2 to 4), 0 with none.
class TRoomWorld;

class TCurrentPuzzleAnswer {
public:
    virtual ~TCurrentPuzzleAnswer() = default;
    virtual int CurrentPuzzleNumber() const = 0;
};

// 0 while the house has no puzzle room "PUZZLE"; an answer that is no size is taken as 0.
int CurrentPuzzleNumber(const TRoomWorld& world);
