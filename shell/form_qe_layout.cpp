// Where the main window's controls stand for its size, and the garland around the play area.
#include <array>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/ac8_library.h"
#include "engine/graphics/hot_image.h"
#include "engine/graphics/ac8_palette.h"
#include "engine/graphics/picture_handles.h"
#include "shell/form_qe.h"
#include "shell/world.h"

namespace {
// Gives a control's rectangle at left and top while keeping its current size, since right is left
// plus width and bottom is top plus height. Each SetBounds below therefore moves a control without
// resizing it.
platform::ControlRect At(std::int32_t left, std::int32_t top, const platform::Control& control) {
    return platform::ControlRect{left, top, left + control.Width(), top + control.Height()};
}

// Where the garland's left and right columns and top and bottom rows lie on a window of
// this size: centred around the play area.
std::array<TPoint, 4> GarlandPlaces(std::int32_t clientWidth, std::int32_t clientHeight) {
    // The left column starts at x0 and the right column 600 to its right. Both rows start at x0 +
    // 100, between the columns, and the bottom row is 400 below the top one. With columns of 100
    // by 500 and rows of 500 by 100, as BuildGarland makes them, the four pieces meet edge to
    // edge.
    const std::int32_t x0 = (clientWidth - kGarlandWidth) / 2;
    const std::int32_t y0 = (clientHeight - kGarlandHeight) / 2;
    return {{{x0, y0}, {x0 + 600, y0}, {x0 + 100, y0}, {x0 + 100, y0 + 400}}};
}
}  // namespace

void TFormQE::Resize() {
    const platform::ControlHost& host = FWindow.Controls();
    const std::int32_t clientWidth = host.Width();
    const std::int32_t clientHeight = host.Height();
    // The wide layout already applies at exactly kWideLayoutWidth. Only the narrow layout reserves
    // a 40-pixel gap, which lifts the frame by 20 pixels to leave room for the row of buttons
    // beneath it.
    const bool wide = clientWidth > kWideLayoutWidth - 1;
    const std::int32_t gap = wide ? 0 : 40;

    const std::int32_t frameLeft = (clientWidth - FFrame.Width()) / 2;
    const std::int32_t frameTop = (clientHeight - FFrame.Height() - gap) / 2;
    FFrame.SetBounds(At(frameLeft, frameTop, FFrame));
    // When a world exists, its view gets the frame's top-left corner, so it lies over the frame.
    if (FWorld) FWorld->View().SetBounds(At(frameLeft, frameTop, FWorld->View()));

    FAbout.SetBounds(At(4, 4, FAbout));
    // FAbout must be placed first, because FTutor goes 4 pixels right of FAbout's new right edge.
    FTutor.SetBounds(At(FAbout.Bounds().Right + 4, 4, FTutor));
    FVersion.SetBounds(At(2, clientHeight - FVersion.Height(), FVersion));

    // The garland pictures hold wallpaper tiles taken at places that depend on the window size.
    // They are dropped here so PaintGarland rebuilds them for the new size.
    FreeGarland();

    const std::int32_t frameWidth = FFrame.Width();
    const std::int32_t frameHeight = FFrame.Height();
    if (wide) {
        platform::PaintBox& first = NavBox(1);
        const std::int32_t left = frameLeft - first.Width() - 75;
        const std::int32_t top = frameTop + 10;
        // Buttons start 10 below the frame's top, one step apart. A button three steps down
        // therefore ends about 10 above the frame's bottom.
        const std::int32_t step = (frameHeight - first.Height() - 20) / 3;
        for (int i = 1; i <= kNavButtonCount; ++i) NavBox(i).SetBounds(At(left, top + (i - 1) * step, NavBox(i)));
        // Substituting left, actionLeft works out to frameLeft + frameWidth + 75. The action
        // column stands 75 pixels right of the frame, as the navigation column stands 75 left of
        // it.
        const std::int32_t actionLeft = left + frameWidth + first.Width() + 150;
        for (int i = 1; i <= kActionButtonCount; ++i)
            ActionBox(i).SetBounds(At(actionLeft, top + (i - 1) * step, ActionBox(i)));
    } else {
        const std::int32_t left = frameLeft + 16;
        const std::int32_t top = frameTop + frameHeight + 6;
        // Action box i sits (7 - i) steps along, so action boxes run right to left. Box 1, at six
        // steps, starts at frameLeft + 32 + 6 × step, which is about frameLeft + frameWidth -
        // width - 16, so it ends roughly 16 pixels inside the frame's right edge.
        const std::int32_t step = (frameWidth - ActionBox(1).Width() - 48) / 6;
        for (int i = 1; i <= kNavButtonCount; ++i) NavBox(i).SetBounds(At(left + (i - 1) * step, top, NavBox(i)));
        for (int i = 1; i <= kActionButtonCount; ++i)
            ActionBox(i).SetBounds(At(left + 16 + (7 - i) * step, top, ActionBox(i)));
    }
    FBackground.Invalidate();
}

void TFormQE::FreeGarland() {
    // Empty slots are what PaintGarland reads as a garland still to be built.
    for (auto& picture : FGarland) picture.reset();
}

void TFormQE::CopyWholeImage(TAC8ImageData& target, TPoint at, std::string_view name, TRect sourceRect) {
    const TPictureHandle source(*FLibrary, AC8ImageName(name));
    // An empty source rectangle takes the whole picture; the glnd_ew and glnd_ns calls rely on
    // this.
    if (IsRectEmpty(sourceRect)) sourceRect = source->GetBounds();
    target.Blit(at, *source, sourceRect);
}

void TFormQE::BuildGarland() {
    // Left and right columns, top and bottom rows, and where each lies on the window.
    const std::array<TPoint, 4> places = GarlandPlaces(FWindow.Controls().Width(), FWindow.Controls().Height());
    const TPoint sizes[4] = {{100, 500}, {100, 500}, {500, 100}, {500, 100}};
    // Built in a local array and moved into FGarland only at the end. A throw part way leaves
    // FGarland empty, so a later paint tries again.
    std::array<std::unique_ptr<THotImage>, 4> garland;
    for (std::size_t i = 0; i < 4; ++i) {
        garland[i] = THotImage::CreateBlank(sizes[i].X, sizes[i].Y, FLibrary.get());
        // The tiles behind, so the garland's transparent parts show the wallpaper.
        FBackground.TileIntoSurface(garland[i]->Image(), places[i]);
    }
    TAC8ImageData& left = garland[0]->Image();
    TAC8ImageData& right = garland[1]->Image();
    // Each call takes one 100 by 100 quarter of glnd_cnr. Its left half goes to the top and bottom
    // of the left column, its right half to those of the right column.
    CopyWholeImage(left, TPoint{0, 0}, "glnd_cnr", TRect{0, 0, 100, 100});
    CopyWholeImage(left, TPoint{0, 400}, "glnd_cnr", TRect{0, 100, 100, 200});
    CopyWholeImage(right, TPoint{0, 0}, "glnd_cnr", TRect{100, 0, 200, 100});
    CopyWholeImage(right, TPoint{0, 400}, "glnd_cnr", TRect{100, 100, 200, 200});
    CopyWholeImage(left, TPoint{0, 100}, "glnd_ew", TRect{});
    CopyWholeImage(right, TPoint{0, 100}, "glnd_ew", TRect{});
    CopyWholeImage(garland[2]->Image(), TPoint{0, 0}, "glnd_ns", TRect{});
    CopyWholeImage(garland[3]->Image(), TPoint{0, 0}, "glnd_ns", TRect{});
    FGarland = std::move(garland);
}

void TFormQE::PaintGarland(platform::ControlCanvas& canvas, const TRect&) {
    const std::int32_t width = FWindow.Controls().Width();
    // Nothing is drawn on a window narrower than the garland, or while the library or its palette
    // is missing.
    if (width < kGarlandWidth || !FLibrary || FLibrary->Palette() == nullptr) return;
    // BuildGarland fills all four slots together, so an empty first slot means none are built.
    if (FGarland[0] == nullptr) {
        // A paint must not fail: without the pictures there is simply no garland.
        try {
            BuildGarland();
        } catch (const std::exception&) {
            FreeGarland();
            return;
        }
    }
    const std::array<TPoint, 4> places = GarlandPlaces(width, FWindow.Controls().Height());
    // The canvas is clipped to the area being painted and has the library's palette.
    for (std::size_t i = 0; i < 4; ++i) {
        TAC8ImageData& picture = FGarland[i]->Image();
        picture.Display(canvas, places[i], picture.GetBounds());
    }
}
