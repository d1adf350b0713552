// The main window's backdrop and the two pictures cut from it.
//
// The backdrop is painted once per scale on a canvas two rows taller than the
// background picture: the window shows the background two pixels below its top,
// and the exit screw in the upper-right corner sits over those two rows as well.
// `background`, `explanation_panel` and `screw_exit` are all cut from this one
// canvas, so that where they overlap in the window they show the same pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <array>

namespace nefelio::assets {

inline constexpr int kBackgroundWidth = 546;
inline constexpr int kBackgroundHeight = 400;

// The frame: its width along every edge, and the flat dark strip that makes up
// the outer part of it along the right and bottom edges.
inline constexpr int kFrameWidth = 17;
inline constexpr int kFlatStrip = 7;
inline constexpr QRgb kFlatStripColour = 0xFF1E1E1E;

// The four corner screws (centres in background pixels) and how far around the
// centre a screw may change the frame.
inline constexpr std::array<QPointF, 4> kScrewCentres{{
    {8.5, 8.5},
    {537.0, 7.5},
    {8.5, 391.5},
    {537.0, 391.5},
}};
inline constexpr double kScrewRadius = 6.0;
inline constexpr double kScrewReach = kScrewRadius + 1.0;

// Where the two cut-out pictures show the background: their pixel (x, y) is
// background pixel (x + dx, y + dy). `screw_exit` reaches two rows above the
// background; those rows continue the frame.
inline constexpr QPoint kPanelOffset{52, 196};
inline constexpr QPoint kScrewExitOffset{530, -2};

// The grey of the explanation panel.
inline constexpr QRgb kPanelGrey = 0xFFDFDFDF;

// The three pictures, cut from the canvas painted for `scale` (painted once and
// kept for the other two).
QImage paintBackground(int scale);
QImage paintExplanationPanel(int scale);
QImage paintScrewExit(int scale);

// Paints the whole canvas afresh: kBackgroundWidth x (kBackgroundHeight + 2)
// pixels times `scale`, the background starting at row 2 x scale.
QImage paintBackdropCanvas(int scale);

}  // namespace nefelio::assets
