// The little map of mainland Spain in the flag's colours, painted as one 32 x 32
// picture and cut into a northern and a southern half.
#pragma once

#include <QImage>

namespace nefelio::assets {

inline constexpr int kMapSize = 32;
inline constexpr int kMapNorthRows = 17;  // the rest, 15 rows, is the southern half

enum class MapPart { Whole, North, South };

// The whole map (32 x 32 at 1x) or one of its halves, at `scale`.
QImage paintMapPart(MapPart part, int scale);

}  // namespace nefelio::assets
