// The photograph in the middle of the background: a dark, stormy sky over a town
// below a line of hills. The background feathers its edges into the plaster.
#pragma once

#include <QImage>
#include <QRect>

namespace nefelio::assets {

// Where the photograph lies in the background, in 1x pixels.
inline constexpr QRect kStormSceneArea{72, 148, 386, 152};

// Paints the photograph at `scale`, opaque, without feathering.
QImage paintStormScene(int scale);

}  // namespace nefelio::assets
