/*
 * Runs the concentration card table. Taking a deck from the shelf deals its cards one per
 * deal-timer tick; the child turns up two cards, and after a short showing a matching pair is
 * removed while a mismatch turns face down again. RunScript sends deck and card clicks to RunDeck
 * and PickCard, and timer words to the deal, settling and shadow steps. FFirstPick and FSecondPick
 * hold the turned cards (0 for none), and FDealt counts how many in-play cards are drawn. Hit
 * boxes are re-enabled after every change, so only playable cards and decks take clicks; once
 * every deck is taken and cleared, a shadows frame set flickers in place of the lit faces.
 */
#include "rooms/cards/conc_room.h"

#include "engine/graphics/ac8_image_data.h"
#include "rooms/album/snapshot_kinds.h"
#include "rooms/cards/conc_layout.h"
#include "rooms/cards/conc_room_words.h"
#include "rooms/cards/conc_snapshot.h"
#include "rooms/questions/gift_table.h"
#include "shell/room_world.h"
#include "shell/game_context.h"
#include "shell/room_words.h"
#include "shell/script_message.h"

namespace {

using namespace conc_layout;
using namespace conc_room_words;

// Ticks between dealing one card and the next.
constexpr std::int32_t kDealDelay = 5;
// A matched pair stays on show for half as long as a mismatch (10 against 20 ticks) before
// SettlePair runs.
constexpr std::int32_t kPairShownDelay = 10;
constexpr std::int32_t kMismatchShownDelay = 20;
// Shadow flicker delays: the first after the last deck is cleared, and the one restarted on coming
// back into the room with the shadows on.
constexpr std::int32_t kFirstShadowDelay = 5;
constexpr std::int32_t kShadowDelayOnEntry = 10;
constexpr std::int32_t kShadowsSound = 62;

// "D1".."D3" give 1..3, "C1".."C16" 1..16, the number written as the game writes it (no
// leading zero); anything else -1.
int NumberAfter(char letter, const std::string& sender, int first, int last) {
    // A three-character sender whose middle character is '0' is rejected, so "C05" gives -1 rather
    // than 5; the rest is left to NumberAt with the given range.
    if (sender.empty() || sender[0] != letter || (sender.size() == 3 && sender[1] == '0')) return -1;
    return NumberAt(sender, 1, first, last);
}

std::string CardBoxName(int card) { return kCardMark + std::to_string(card); }
// Deck indexes are 0-based inside the room but the deck boxes are named from 1, so deck 0 is the
// deck mark followed by "1".
std::string DeckBoxName(int deck) { return kDeckMark + std::to_string(deck + 1); }

}  // namespace

// The room owns its game from construction, and snapshot and wrap are offered from the start.
TConcRoom::TConcRoom(std::string_view name) : TRoom(name), FGame(std::make_unique<TConcentration>()) {
    Flags |= kRoomSnapEnabled | kRoomWrapEnabled;
    // The game itself is never saved; the room's record (the base's, empty) dates from version 6.
    FirstSaveVersion = 6;
}

TConcRoom::~TConcRoom() = default;

void TConcRoom::HoldPictures() {
    // Each picture is fetched from the library only while it is not already held, so calling this
    // on every entry loads nothing twice.
    if (!FConcGfx) FConcGfx = TPictureHandle(Library(), "concgfx");
    if (!FCardGfx) FCardGfx = TPictureHandle(Library(), "cardgfx");
}

void TConcRoom::Enter(const std::string& fromRoom) {
    TRoom::Enter(fromRoom);
    // Card boxes are placed for the game as it stands; the shadows frame set follows FShadowsOn,
    // and its flicker timer is restarted because Leave removed it.
    UpdateCardBoxes();
    HoldPictures();
    // Dealing is not taken up again: whatever was on the table lies there dealt.
    FDealt = FGame->InPlay();
    FindFrameSetOrFail(FrameSets(), kShadows).Visible = FShadowsOn;
    if (FShadowsOn) AddTimer(TTimerCode::Animate, kShadowDelayOnEntry);
}

void TConcRoom::Leave() {
    // An empty script with the match timer's word reaches the last branch of RunScript, so a pair
    // still on show is settled at once instead of waiting for its timer.
    RunScript("", std::string(kMatchTimer));
    // Settling the pair may have started the shadows (or left a match pending): nothing of
    // this visit may fire in the next room.
    RemoveTimer(TTimerCode::Animate);
    RemoveTimer(TTimerCode::Match);
    RemoveTimer(TTimerCode::Deal);
    TRoom::Leave();
}

void TConcRoom::RunScript(const std::string& script, const std::string& sender) {
    // Deck and card clicks are taken only when the sender's number is in range (NumberAfter gives
    // -1 otherwise, hence the > 0 tests). Anything unhandled goes to the base room, except the
    // match timer, which settles the pair.
    if (script == kDeckScript && NumberAfter(kDeckMark, sender, 1, kConcDecks) > 0) {
        RunDeck(NumberAfter(kDeckMark, sender, 1, kConcDecks) - 1);
    } else if (sender == kDealTimer) {
        // Each deal tick draws just one more card, then re-arms itself until FDealt reaches the
        // number in play. For example, with 12 in play and FDealt at 11, card 12 is drawn and no
        // timer is added.
        if (FDealt < FGame->InPlay()) {
            ++FDealt;
            RedrawCard(FDealt);
        }
        if (FDealt < FGame->InPlay()) AddTimer(TTimerCode::Deal, kDealDelay);
    } else if (script == kCardScript && NumberAfter(kCardMark, sender, 1, kConcMostCards) > 0) {
        PickCard(NumberAfter(kCardMark, sender, 1, kConcMostCards));
    } else if (sender == kShadowsTimer) {
        if (FShadowsOn) {
            TFrameSet& shadows = FindFrameSetOrFail(FrameSets(), kShadows);
            // Swaps the shadows between frames 0 and 1 and re-arms with Random(8) + 3 ticks, so
            // the flicker is uneven; a tick arriving after the shadows are off does nothing.
            ShowFrameFromBackground(shadows, static_cast<std::int16_t>(shadows.CurrentFrame == 0 ? 1 : 0));
            AddTimer(TTimerCode::Animate, Random(8) + 3);
        }
    } else if (sender == kWrap) {
        // A wrapped game is given away, so the table is reset only when WrapAsGift succeeds.
        if (WrapAsGift(World(), kCardGameGift, 0)) ResetGame();
    } else if (sender == kSnap) {
        // The album receives a TConcInfo built from the current game; the snap flash then runs as
        // a separate script.
        HandSnapshotToAlbum(World(), std::make_unique<TConcInfo>(*FGame), kConcSnapshotKind);
        RunScript("", std::string(room_words::kSnapFlash));
    } else if (sender == room_words::kTutor) {
        World().GoRoom(kHelpPage);
    } else if (sender != kMatchTimer) {
        TRoom::RunScript(script, sender);
    } else {
        SettlePair();
    }
}

// A click takes the deck when it is on the shelf and puts it back when it is taken, because
// SetDeck gets the negation of DeckTaken. Picks are dropped before the deck changes, so they are
// turned down on the cards they belong to. While cards are in play only the current deck's box
// stays enabled; with none in play, every deck box is. FDealt 0 hides the new cards until the deal
// timer draws them.
void TConcRoom::RunDeck(int deck) {
    const bool wasShadows = FShadowsOn;
    if (FShadowsOn) SetShadows(false);
    // A pair still shown and a deal under way belong to the cards about to leave the table.
    RemoveTimer(TTimerCode::Match);
    RemoveTimer(TTimerCode::Deal);
    DropPicks();
    FGame->SetDeck(deck, !FGame->DeckTaken(deck), Context().RandomNumbers());
    const bool inPlay = FGame->InPlay() != 0;
    for (int d = 0; d < kConcDecks; ++d)
        FindNodeOrFail<THitBox>(HitBoxes(), DeckBoxName(d)).SetEnabled(!inPlay || d == FGame->CurrentDeck());
    UpdateCardBoxes();
    FDealt = 0;
    Redraw(wasShadows);
    if (inPlay) AddTimer(TTimerCode::Deal, kDealDelay);
}

void TConcRoom::PickCard(int card) {
    // Cards out of play, already removed or already face up are ignored.
    if (card > FGame->InPlay() || FGame->Card(card).Removed || FGame->Card(card).FaceUp) return;
    if (FFirstPick == 0) {
        FFirstPick = card;
        TurnCard(card, true);
    } else if (FSecondPick != 0) {
        RemoveTimer(TTimerCode::Match);
        SettlePair();
        FFirstPick = card;
        TurnCard(card, true);
    } else {
        FSecondPick = card;
        TurnCard(card, true);
        // The match is known as soon as the second card turns; only the showing time depends on
        // it.
        AddTimer(TTimerCode::Match, FGame->IsMatch(FFirstPick, FSecondPick) ? kPairShownDelay : kMismatchShownDelay);
    }
}

void TConcRoom::SettlePair() {
    // With nothing picked, the match timer or Leave does nothing here.
    if (FFirstPick == 0) return;
    if (FGame->IsMatch(FFirstPick, FSecondPick)) {
        const int first = FFirstPick;
        const int second = FSecondPick;
        FFirstPick = FSecondPick = 0;
        FGame->Remove(first);
        FGame->Remove(second);
        UpdateCardBoxes();
        // Clearing the table frees every deck box again. If every deck has also been taken, the
        // shadows start with a sound and their first flicker comes after 5 ticks.
        if (FGame->AllRemoved()) {
            EnableDeckBoxes();
            bool allTaken = true;
            for (int d = 0; d < kConcDecks; ++d) allTaken = allTaken && FGame->DeckTaken(d);
            if (allTaken) {
                PlaySound(kShadowsSound);
                SetShadows(true);
                AddTimer(TTimerCode::Animate, kFirstShadowDelay);
            }
        }
        // A whole Draw when the shadows are on, so the shadows frame set shows and DrawOverlays
        // leaves the faces out; otherwise only the overlays are redrawn over the view's bounds.
        Redraw(FShadowsOn);
    } else {
        DropPicks();
    }
}

void TConcRoom::DropPicks() {
    const int first = FFirstPick;
    const int second = FSecondPick;
    FFirstPick = FSecondPick = 0;
    if (first != 0) TurnCard(first, false);
    if (second != 0) TurnCard(second, false);
}

void TConcRoom::TurnCard(int card, bool up) {
    // Card numbers run from 1 to kConcMostCards. A face-up card's box is disabled, so it cannot be
    // picked again until it is turned down.
    if (card < 1 || card > kConcMostCards) return;
    FGame->SetFaceUp(card, up);
    RedrawCard(card);
    THitBox& box = FindNodeOrFail<THitBox>(HitBoxes(), CardBoxName(card));
    box.SetEnabled(!up && card <= FGame->InPlay() && !FGame->Card(card).Removed);
}

void TConcRoom::UpdateCardBoxes() {
    const int inPlay = FGame->InPlay();
    for (int card = 1; card <= kConcMostCards; ++card) {
        THitBox& box = FindNodeOrFail<THitBox>(HitBoxes(), CardBoxName(card));
        // Only cards that are in play and not removed get boxes, placed by the current deck's
        // layout; disabled boxes keep their old rectangle.
        const bool enabled = card <= inPlay && !FGame->Card(card).Removed;
        box.SetEnabled(enabled);
        if (enabled) box.Rect = CardRect(FGame->CurrentDeck(), card);
    }
    // The cursor is refreshed only when the room belongs to a world.
    if (GetWorld() != nullptr) World().RequestCursorRefresh();
}

void TConcRoom::EnableDeckBoxes() {
    for (int d = 0; d < kConcDecks; ++d) FindNodeOrFail<THitBox>(HitBoxes(), DeckBoxName(d)).SetEnabled(true);
}

void TConcRoom::SetShadows(bool on) {
    FShadowsOn = on;
    // Switching off also cancels the flicker timer.
    if (!on) RemoveTimer(TTimerCode::Animate);
    FindFrameSetOrFail(FrameSets(), kShadows).Visible = on;
}

void TConcRoom::ResetGame() {
    FDealt = 0;
    FFirstPick = FSecondPick = 0;
    SetShadows(false);
    FGame->Reset();
    UpdateCardBoxes();
    EnableDeckBoxes();
}

void TConcRoom::DrawOverlays(TAC8ImageData* view) {
    TRoom::DrawOverlays(view);
    // Nothing is drawn until both pictures are held. The lit or unlit faces appear only without
    // shadows, and the cards are drawn after the table so they lie on it.
    if (view == nullptr || !FConcGfx || !FCardGfx) return;
    if (!FShadowsOn)
        for (int face = 0; face < kConcFaces; ++face) {
            const TFacePlace& place = kFaces[static_cast<std::size_t>(face)];
            view->Blit(place.At, *FConcGfx, FGame->FaceShown(face) ? place.Lit : place.Unlit);
        }
    for (int d = 0; d < kConcDecks; ++d) {
        const TDeckPlace& place = kDecks[static_cast<std::size_t>(d)];
        view->Blit(place.At, *FConcGfx, FGame->DeckTaken(d) ? place.Taken : place.OnShelf);
    }
    view->Blit(kTableAt, *FConcGfx, kTableSource);
    for (int card = 1; card <= FGame->InPlay(); ++card) DrawCard(*view, card);
}

void TConcRoom::DrawCard(TAC8ImageData& view, int card) const {
    // Cards past FDealt are left out, which is how dealing shows them one at a time.
    if (card < 1 || card > FGame->InPlay() || card > FDealt || !FConcGfx || !FCardGfx) return;
    const TRect rect = CardRect(FGame->CurrentDeck(), card);
    const ConcCard& c = FGame->Card(card);
    if (c.Removed) {
        // The table as it lies under the card.
        const TRect under{kTableSource.Left + rect.Left - kTableAt.X, kTableSource.Top + rect.Top - kTableAt.Y,
                          kTableSource.Left + rect.Right - kTableAt.X, kTableSource.Top + rect.Bottom - kTableAt.Y};
        view.Blit(TPoint{rect.Left, rect.Top}, *FConcGfx, under);
        return;
    }
    // A face-up card shows its own face; a face-down card shows the back of the current deck.
    const TPoint source = c.FaceUp ? CardFaceSource(c) : CardBackSource(FGame->CurrentDeck());
    view.Blit(TPoint{rect.Left, rect.Top}, *FCardGfx,
              TRect{source.X, source.Y, source.X + kCardWidth, source.Y + kCardHeight});
}

void TConcRoom::RedrawCard(int card) {
    // Draws straight into the shown view; nothing happens while the room is not shown.
    TAC8ImageData* view = ShownView();
    if (view == nullptr || card < 1 || card > FGame->InPlay()) return;
    DrawCard(*view, card);
}

void TConcRoom::Redraw(bool whole) {
    TAC8ImageData* view = ShownView();
    if (view == nullptr) return;
    if (whole)
        Draw(view);
    else
        RedrawOverlaysRect(view, view->GetBounds());
}

void TConcRoom::ReleaseGraphics(bool final) {
    FConcGfx.Reset();
    FCardGfx.Reset();
    // Taken down: the game goes with the room (it is never saved).
    if (final) FGame.reset();
    TRoom::ReleaseGraphics(final);
}

TCardTableView TConcRoom::CardTable() const {
    TCardTableView view;
    // Returns an empty view once a final ReleaseGraphics has dropped the game.
    if (!FGame) return view;
    for (int d = 0; d < kConcDecks; ++d) view.DeckTaken[static_cast<std::size_t>(d)] = FGame->DeckTaken(d);
    view.CardCount = static_cast<std::uint8_t>(FGame->CardCount());
    for (int i = 1; i <= kConcMostCards; ++i) {
        const ConcCard& c = FGame->Card(i);
        // Card i is stored at index i - 1.
        view.Cards[static_cast<std::size_t>(i - 1)] = TCardOnTable{c.FirstOfPair, c.FaceUp, c.Removed, c.Face};
    }
    view.CurrentDeck = static_cast<std::uint8_t>(FGame->CurrentDeck());
    for (int face = 0; face < kConcFaces; ++face) view.FaceLit[static_cast<std::size_t>(face)] = FGame->FaceShown(face);
    return view;
}
