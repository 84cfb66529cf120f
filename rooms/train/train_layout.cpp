/*
 * Keeps a grid of track cells and four records: engines 1 and 2, and records 3 and 4 as the cars
 * that belong to them (record n + 2 pairs with engine n). StepTrain moves a train through
 * MoveEngine, which advances a record's Step within its tile's range or hands it on to the tile
 * that NextTile finds from both cells' connectors, reversing the train through Refuse at a dead
 * end. CheckCollision compares the trains' outlines each time it runs and latches a crash until
 * they separate. Speed and crash notices go to FEvents when one is set, otherwise to FNoEvents.
 */
#include "rooms/train/train_layout.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/random.h"

namespace {

// Stands in for cells off the grid, so Connectors can answer for a neighbour outside the layout
// instead of throwing.
const TTrainCell kPlainGround{};

// Any side other than top, right or bottom is taken as left.
TPoint StepOffset(std::int32_t side) {
    switch (side) {
        case kSideTop: return TPoint{0, -1};
        case kSideRight: return TPoint{1, 0};
        case kSideBottom: return TPoint{0, 1};
        default: return TPoint{-1, 0};
    }
}

// Only connector values 0 to 3 count as a side with track when PlacingShape counts sides.
bool HasTrack(std::uint8_t connector) { return connector <= 3; }

}  // namespace

TTrainLayout::TTrainLayout() { Clear(); }

// Shares the const overload, so the bounds check and the out_of_range throw for a cell off the
// grid live in one place.
TTrainCell& TTrainLayout::Cell(std::int32_t x, std::int32_t y) {
    return const_cast<TTrainCell&>(std::as_const(*this).Cell(x, y));
}

const TTrainCell& TTrainLayout::Cell(std::int32_t x, std::int32_t y) const {
    if (!OnLayout(x, y)) throw std::out_of_range("train table cell");
    return FCells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

TConnectors TTrainLayout::Connectors(std::int32_t x, std::int32_t y) const {
    return CellConnectors(OnLayout(x, y) ? Cell(x, y) : kPlainGround);
}

// The index wraps into the four records: n = 5 gives record 1, and n = 0 gives (-1) & 3 = 3,
// record 4.
TTrainEngine& TTrainLayout::Record(int n) { return FRecords[static_cast<std::size_t>((n - 1) & 3)]; }
const TTrainEngine& TTrainLayout::Record(int n) const { return FRecords[static_cast<std::size_t>((n - 1) & 3)]; }

// Records 3 and 4 become cars; a tile of (-1, -1) marks a record that is not on the table.
void TTrainLayout::Clear() {
    for (auto& column : FCells) column.fill(TTrainCell{});
    for (int n = 1; n <= 4; ++n) {
        TTrainEngine& r = Record(n);
        r.Speed = 0;
        r.State = kOnShelf;
        r.CarAttached = false;
        r.NewlyCrashed = false;
        r.IsCar = n > 2;
        r.TileX = r.TileY = -1;
    }
    FCrashLatch = false;
}

// Applies to the engine and its car record together; with offTable both are also stopped, detached
// and taken off the tiles.
void TTrainLayout::SendTrain(int engine, std::uint8_t state, bool offTable) {
    for (int n : {engine, engine + 2}) {
        TTrainEngine& r = Record(n);
        r.State = state;
        r.NewlyCrashed = false;
        if (!offTable) continue;
        r.Speed = 0;
        r.CarAttached = false;
        r.TileX = r.TileY = -1;
    }
}

// Throws a switch only when a flip is pending and neither train, car included, overlaps the tile;
// the result tells whether it was thrown.
bool TTrainLayout::CompleteFlip(std::int32_t x, std::int32_t y) {
    TTrainCell& cell = Cell(x, y);
    if (!cell.IsSwitch() || !cell.FlipPending || EnginesOnTile(x, y) != 0) return false;
    cell.Throw();
    cell.FlipPending = false;
    return true;
}

// The train leaves by the exit side of its shape for its direction, and both the cell it leaves
// and the cell it enters must show track on the facing sides. A buffer stop shortens the step
// range: for a count of 9, (9 + 1) / 2 = 5, so travelling forward LastStep becomes 3, and backward
// FirstStep becomes 7.
std::optional<TNextTile> TTrainLayout::NextTile(std::uint8_t shape, bool forward, std::int32_t x, std::int32_t y) const {
    const int exit = ExitSide(shape, forward);
    const TPoint step = StepOffset(exit);
    const std::int32_t nx = x + step.X, ny = y + step.Y;
    const int entry = OppositeSide(exit);
    if (!OnLayout(nx, ny)) return std::nullopt;
    const std::uint8_t there = Connectors(nx, ny)[static_cast<std::size_t>(entry)];
    const std::uint8_t here = Connectors(x, y)[static_cast<std::size_t>(exit)];
    if (there == kNoTrack || here == kNoTrack) return std::nullopt;
    TNextTile next;
    next.X = nx;
    next.Y = ny;
    next.Shape = EntryShape(entry, there);
    if (!forward) next.Shape = ReverseShape(next.Shape);
    const std::uint8_t count = Shape(next.Shape).Count;
    next.FirstStep = 1;
    next.LastStep = count;
    if (there == kBufferStop) {
        if (forward)
            next.LastStep = static_cast<std::uint8_t>((count + 1) / 2 - 2);
        else
            next.FirstStep = static_cast<std::uint8_t>((count + 1) / 2 + 2);
    }
    return next;
}

// Needs track on at least two sides. A cell open both left and right, or top and bottom, takes its
// shape from the half that was clicked; otherwise the first matching connector in the order below
// decides.
std::optional<std::uint8_t> TTrainLayout::PlacingShape(std::int32_t x, std::int32_t y, bool rightHalf,
                                                       bool lowerHalf) const {
    const TConnectors c = Connectors(x, y);
    int sides = 0;
    for (const std::uint8_t v : c)
        if (HasTrack(v)) ++sides;
    if (sides < 2) return std::nullopt;
    const std::uint8_t top = c[kSideTop], right = c[kSideRight], bottom = c[kSideBottom], left = c[kSideLeft];
    if (right == 3 && left == 1) return rightHalf ? 1 : 3;
    if (top == 2 && bottom == 0) return lowerHalf ? 2 : 0;
    if (right == 3) return 3;
    if (left == 1) return 1;
    if (top == 2) return 2;
    if (bottom == 0) return 0;
    if (top == 1) return 10;
    if (top == 3) return 6;
    if (right == 0) return 7;
    if (right == 2) return 11;
    if (bottom == 1) return 4;
    if (bottom == 3) return 8;
    if (left != 0) return 5;
    return 9;
}

// Engine and car always share one speed, and the change is reported for the engine.
void TTrainLayout::SetSpeed(int engine, std::int8_t speed) {
    Record(engine).Speed = speed;
    Record(engine + 2).Speed = speed;
    FEvents ? FEvents->SpeedChanged(engine) : FNoEvents.SpeedChanged(engine);
}

// Accepts an engine or a car number and reverses the whole train; it always returns false, so
// MoveEngine reports the refused move.
bool TTrainLayout::Refuse(int n) {
    const int engine = EngineOf(n);
    SetSpeed(engine, static_cast<std::int8_t>(-Record(n).Speed));
    return false;
}

// Runs steps single steps, skipping any while the record is not on the layout or is stopped; the
// result is false once any step was refused.
bool TTrainLayout::MoveEngine(int n, int steps) {
    bool result = true;
    for (int i = 0; i < steps; ++i) {
        TTrainEngine& r = Record(n);
        if (r.State != kOnLayout || r.Speed == 0) continue;
        const bool forward = r.Speed > 0;
        // The record behind its partner in the direction of travel: a car going forward, or an
        // engine backing with its car attached. When its range runs out it takes its partner's
        // tile and range instead of looking for a tile of its own.
        const bool following = r.IsCar ? forward : (r.CarAttached && !forward);
        const int wanted = r.Step + (forward ? 1 : -1);
        if (wanted >= r.FirstStep && wanted <= r.LastStep) {
            // Inside the range, a step that would cross the tile edge toward a side with no next
            // tile is refused.
            const bool ends = !NextTile(r.Shape, forward, r.TileX, r.TileY).has_value();
            if (ends && CrossesTileEdge(r.Shape, r.Step, static_cast<std::uint8_t>(wanted)))
                result = Refuse(n);
            else
                r.Step = static_cast<std::uint8_t>(wanted);
        } else if (following) {
            const TTrainEngine& partner = Record(PartnerOf(n));
            r.Shape = partner.Shape;
            r.TileX = partner.TileX;
            r.TileY = partner.TileY;
            r.FirstStep = partner.FirstStep;
            r.LastStep = partner.LastStep;
            r.Step = forward ? r.FirstStep : r.LastStep;
        } else if (const auto next = NextTile(r.Shape, forward, r.TileX, r.TileY)) {
            r.FirstStep = next->FirstStep;
            r.LastStep = next->LastStep;
            r.Step = forward ? r.FirstStep : r.LastStep;
            r.Shape = next->Shape;
            TTrainCell& left = Cell(r.TileX, r.TileY);
            // A sprung switch is only marked on the way out; CompleteFlip throws it later, once
            // the tile is empty.
            if (left.IsSwitch() && left.Spring) left.FlipPending = true;
            r.TileX = next->X;
            r.TileY = next->Y;
        } else {
            result = Refuse(n);
        }
    }
    return result;
}

// Backing with a car, the car leads, so it moves first and the engine follows only if the car
// moved; otherwise the engine moves first and the car follows only if the engine did.
void TTrainLayout::StepTrain(int engine) {
    TTrainEngine& e = Record(engine);
    if (e.CarAttached && e.Speed < 0) {
        if (MoveEngine(engine + 2, 1)) MoveEngine(engine, 1);
    } else if (MoveEngine(engine, 1) && e.CarAttached) {
        MoveEngine(engine + 2, 1);
    }
}

TPoint TTrainLayout::EnginePosition(int n) const {
    const TTrainEngine& r = Record(n);
    const TPathStep& step = ShapeStep(r.Shape, r.Step);
    const TPoint origin = TileOrigin(r.TileX, r.TileY);
    return TPoint{origin.X + step.X, origin.Y + step.Y};
}

// Off the layout the direction is 0; a crashed engine is turned by +2 and a crashed car by -2,
// wrapped into 0 to kTrainDirections - 1.
std::uint8_t TTrainLayout::EngineDirection(int n) const {
    const TTrainEngine& r = Record(n);
    if (r.State != kBeingPlaced && r.State != kOnLayout && r.State != kCrashed) return 0;
    int direction = ShapeStep(r.Shape, r.Step).Direction;
    if (r.State == kCrashed) direction += r.IsCar ? -2 : 2;
    return static_cast<std::uint8_t>((direction + kTrainDirections) % kTrainDirections);
}

TRect TTrainLayout::EngineBounds(int n) const {
    const std::uint8_t direction = EngineDirection(n);
    const TPoint at = EnginePosition(n);
    return MakeBounds(at.X, at.Y, SpriteWidth(direction), SpriteHeight(direction));
}

// Returns a mask with 1 for engine 1 and 2 for engine 2, set when the engine or its attached car
// on the table overlaps the tile.
int TTrainLayout::EnginesOnTile(std::int32_t x, std::int32_t y) const {
    int bits = 0;
    const TRect tile = TileRect(x, y);
    for (int engine = 1; engine <= 2; ++engine) {
        const TTrainEngine& e = Record(engine);
        if (e.State != kBeingPlaced && e.State != kOnLayout && e.State != kCrashed) continue;
        if (!e.OnTable()) continue;
        const int bit = engine;
        if (!IsRectEmpty(IntersectRects(EngineBounds(engine), tile))) bits |= bit;
        if (e.CarAttached && (bits & bit) == 0 && Record(engine + 2).OnTable() &&
            !IsRectEmpty(IntersectRects(EngineBounds(engine + 2), tile)))
            bits |= bit;
    }
    return bits;
}

// Compares sprite outlines across the two trains only, with a car taking part only while it is
// attached.
bool TTrainLayout::TrainsOverlap() const {
    const auto outline = [this](int n) {
        std::array<TPoint, 4> points = SpriteOutline(EngineDirection(n));
        const TPoint at = EnginePosition(n);
        for (TPoint& p : points) p = TPoint{p.X + at.X, p.Y + at.Y};
        return points;
    };
    const auto meet = [&](int a, int b) {
        const auto pa = outline(a);
        const auto pb = outline(b);
        return PolygonsIntersect(pa, pb);
    };
    const bool car1 = Record(1).CarAttached, car2 = Record(2).CarAttached;
    return meet(1, 2) || (car1 && meet(3, 2)) || (car2 && meet(1, 4)) || (car1 && car2 && meet(3, 4));
}

// The latch is kept while either engine is still crashed.
void TTrainLayout::ForgetCrashWhenNoneCrashed() {
    if (Record(1).State != kCrashed && Record(2).State != kCrashed) FCrashLatch = false;
}

// Both engines must be on the layout or crashed. On a new overlap the slower train crashes and a
// tie is settled at random: speeds 1 and -2 crash engine 1. The latch stops the crash repeating
// while the trains still touch; once they part, the crashed engines are redrawn and the latch is
// released.
void TTrainLayout::CheckCollision(platform::RandomNumbers& random) {
    TTrainLayoutEvents& events = FEvents ? *FEvents : FNoEvents;
    ForgetCrashWhenNoneCrashed();
    const auto running = [this](int n) { return Record(n).State == kOnLayout || Record(n).State == kCrashed; };
    if (!running(1) || !running(2)) return;
    const bool overlap = TrainsOverlap();
    if (overlap && !FCrashLatch) {
        const int a = std::abs(Record(1).Speed), b = std::abs(Record(2).Speed);
        const int crashed = a < b ? 1 : b < a ? 2 : random.Next(2) + 1;
        const int other = 3 - crashed;
        events.EraseEngine(crashed);
        TTrainEngine& c = Record(crashed);
        c.NewlyCrashed = c.State != kCrashed;
        c.State = kCrashed;
        // The car goes off the rails with its engine and is drawn turned the other way.
        if (c.CarAttached) Record(crashed + 2).State = kCrashed;
        events.DrawEngine(crashed);
        SetSpeed(crashed, 0);
        const std::int8_t was = Record(other).Speed;
        // The other train keeps its direction but drops to a crawl: -2 becomes -1, and a stopped
        // train stays stopped.
        SetSpeed(other, static_cast<std::int8_t>(was > 0 ? -1 : was < 0 ? 1 : 0));
        FCrashLatch = true;
        events.Crashed(crashed);
    } else if (!overlap && FCrashLatch) {
        bool any = false;
        for (int engine = 1; engine <= 2; ++engine) {
            if (Record(engine).State != kCrashed) continue;
            events.DrawEngine(engine);
            any = true;
        }
        if (any) FCrashLatch = false;
    }
}

// Chooses a sound number from the absolute speeds of the engines on the layout; 0 when neither is
// moving.
std::int32_t TTrainLayout::RunningSound() const {
    const auto speedOf = [this](int n) { return Record(n).State == kOnLayout ? std::abs(Record(n).Speed) : 0; };
    const int a = speedOf(1), b = speedOf(2);
    if (a == 2 && b == 2) return 81;
    if ((a == 2 && b == 1) || (a == 1 && b == 2)) return 82;
    if (a == 2) return 78;
    if (b == 2) return 79;
    if (a == 1 && b == 1) return 80;
    if (a == 1) return 76;
    if (b == 1) return 77;
    return 0;
}
