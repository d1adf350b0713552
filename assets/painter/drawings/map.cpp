/*
 * Paints the small map of mainland Spain in the flag's colours: a fixed list of coast points is
 * projected to pixels, and a per-pixel colour function picks sea, shadow, flag band or coat of
 * arms. MapShape builds the projected polygon and its bounding box once per paint, and every
 * colour lookup reads them along with the Mallorca ellipse test. paintMapPart shades the whole
 * square at the given scale, then cuts out the northern or southern rows if asked.
 */
#include "assets/painter/drawings/map.h"

#include <QPolygonF>
#include <array>
#include <cmath>

#include "assets/painter/kit/geometry.h"
#include "assets/painter/kit/shading.h"

namespace nefelio::assets {
namespace {

struct LonLat {
    double lon;
    double lat;
};

// The coast and the land borders of mainland Spain, clockwise from Galicia's
// north-west corner, in degrees.
constexpr std::array<LonLat, 53> kMainland{{
    {-7.90, 43.77}, {-7.30, 43.70}, {-6.40, 43.57}, {-5.70, 43.58}, {-4.60, 43.40}, {-3.80, 43.47},
    {-2.90, 43.42}, {-1.78, 43.37}, {-1.40, 43.05}, {-0.70, 42.85}, {0.10, 42.70},  {0.70, 42.85},
    {1.45, 42.45},  {2.00, 42.38},  {2.90, 42.45},  {3.30, 42.32},  {3.15, 41.90},  {2.60, 41.62},
    {2.15, 41.38},  {1.20, 41.08},  {0.85, 40.72},  {0.55, 40.55},  {0.05, 39.98},  {-0.32, 39.45},
    {-0.10, 38.95}, {0.22, 38.73},  {-0.48, 38.34}, {-0.70, 37.80}, {-0.70, 37.60}, {-1.30, 37.55},
    {-1.90, 37.00}, {-2.20, 36.72}, {-3.00, 36.75}, {-4.40, 36.72}, {-5.00, 36.45}, {-5.35, 36.15},
    {-5.60, 36.01}, {-6.05, 36.30}, {-6.30, 36.55}, {-6.40, 36.80}, {-7.40, 37.18}, {-7.50, 37.60},
    {-7.00, 38.20}, {-7.30, 38.80}, {-7.00, 39.60}, {-6.90, 40.25}, {-6.85, 41.00}, {-6.20, 41.60},
    {-6.60, 41.95}, {-8.10, 41.82}, {-8.87, 41.87}, {-9.25, 42.90}, {-8.40, 43.37},
}};

// Mallorca, as a small ellipse: centre and half-axes in degrees.
constexpr LonLat kIsland{2.95, 39.62};
constexpr double kIslandHalfLon = 0.62;
constexpr double kIslandHalfLat = 0.36;

// Degrees to 1x pixels: an equal-area look at 40 degrees north.
constexpr double kPixelsPerDegree = 2.84;
constexpr double kLonFactor = 0.766;  // cos 40 degrees
constexpr double kWestLon = -9.35;
constexpr double kNorthLat = 43.85;
constexpr double kLeft = 1.0;
constexpr double kTop = 6.0;

// Maps degrees linearly to 1x pixels, with the west and north edges anchored at kLeft and kTop;
// for example the westmost point (-9.25, 42.90) lands near (1.22, 8.70) and the eastmost (3.30,
// 42.32) near x 28.5, so the mainland fits inside the 32-pixel square.
QPointF project(LonLat p) {
    return {kLeft + (p.lon - kWestLon) * kLonFactor * kPixelsPerDegree,
            kTop + (kNorthLat - p.lat) * kPixelsPerDegree};
}

QPolygonF mainland() {
    QPolygonF poly;
    for (const LonLat& p : kMainland) {
        poly << project(p);
    }
    return poly;
}

// Normalised ellipse test around the projected centre, about (27.8, 18.0), with half-axes of
// roughly 1.35 and 1.02 pixels.
bool onIsland(double x, double y) {
    const QPointF c = project(kIsland);
    const double rx = kIslandHalfLon * kLonFactor * kPixelsPerDegree;
    const double ry = kIslandHalfLat * kPixelsPerDegree;
    const double dx = (x - c.x()) / rx;
    const double dy = (y - c.y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}

struct MapShape {
    QPolygonF land = mainland();
    // Taken from the mainland polygon alone, so the island does not widen it; the flag bands and
    // the coat of arms are placed relative to this box.
    QRectF bounds = land.boundingRect();

    bool isLand(double x, double y) const {
        return inPolygon({land.constData(), static_cast<std::size_t>(land.size())}, x, y) ||
               onIsland(x, y);
    }
};

// The coat of arms, a few pixels on the left of the yellow band: a crowned shield
// between two pillars.
bool coatOfArms(const QRectF& bounds, double x, double y, Rgb& out) {
    const double cx = bounds.left() + bounds.width() * 0.27;
    const double cy = bounds.top() + bounds.height() * 0.5;
    const double dx = x - cx;
    const double dy = y - cy;
    if (std::abs(dy + 2.6) < 0.55 && std::abs(dx) < 1.4) {
        out = hexRgb(0xC8A000);  // crown
        return true;
    }
    if (std::abs(dx) < 1.5 && dy > -2.0 && dy < 2.0 - 0.4 * std::abs(dx)) {
        // The shield, quartered.
        const bool left = dx < 0.0;
        const bool upper = dy < 0.0;
        // The upper left and lower right quarters are red and the other two pale; the outer
        // columns and the lower rim are then overwritten in brown as a border.
        out = left == upper ? hexRgb(0xB01818) : hexRgb(0xE8E0D0);
        if (std::abs(dx) > 1.05 || dy > 1.6 - 0.4 * std::abs(dx)) {
            out = hexRgb(0x5A2A10);
        }
        return true;
    }
    if (std::abs(std::abs(dx) - 2.4) < 0.42 && std::abs(dy) < 2.0) {
        out = hexRgb(0x9A9A9A);  // pillars
        return true;
    }
    return false;
}

Rgb mapColour(const MapShape& shape, double x, double y) {
    // Sea: teal on the left turning to bright green on the right.
    Rgb colour = mix(hexRgb(0x008080), hexRgb(0x00FF00), clamp01(x / kMapSize));
    // The land casts a dark shadow to the east and south.
    if (shape.isLand(x - 1.1, y - 1.1)) {
        colour = hexRgb(0x0C2A18);
    }
    // Land overrides the shadow, so the shadow shows only on sea pixels lying just below and to
    // the right of the coast or the island.
    if (!shape.isLand(x, y)) {
        return colour;
    }
    // Fraction of the way down the mainland's box: with the box spanning about y 6.2 to 28.3, red
    // covers the rows above about y 11.7 and below about y 22.8, and the middle half is yellow.
    const double band = (y - shape.bounds.top()) / shape.bounds.height();
    if (band < 0.25 || band > 0.75) {
        return hexRgb(0xD41020);
    }
    Rgb arms;
    if (coatOfArms(shape.bounds, x, y, arms)) {
        return arms;
    }
    return hexRgb(0xFFD400);
}

}  // namespace

QImage paintMapPart(MapPart part, int scale) {
    const MapShape shape;
    QImage whole(kMapSize * scale, kMapSize * scale, QImage::Format_RGB32);
    shadePixels(whole, whole.rect(), scale, QPointF(0, 0), 3,
                [&shape](double x, double y) { return mapColour(shape, x, y); });
    switch (part) {
        case MapPart::Whole:
            return whole;
        case MapPart::North:
            return whole.copy(0, 0, kMapSize * scale, kMapNorthRows * scale);
        case MapPart::South:
            return whole.copy(0, kMapNorthRows * scale, kMapSize * scale,
                              (kMapSize - kMapNorthRows) * scale);
    }
    // Reached only for a value outside the three enumerators, which yields the whole map.
    return whole;
}

}  // namespace nefelio::assets
