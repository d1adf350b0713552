#include "assets/painter/photo_scenery.h"

#include <algorithm>
#include <cmath>

#include "assets/painter/noise.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// Signed distance from (dx, dy), measured from a crown's middle, to the crown:
// a rounded mass, wider or taller, whose outline swells into lumps of foliage;
// or, for a spire, a narrow point tapering from its base at dy = `radius`.
double crownDistance(double dx, double dy, double radius, bool spire, int tree, std::uint32_t seed) {
    const double lumps =
        fbm(dx / radius * 1.3 + tree * 5.3, dy / radius * 1.3, seed + 4, 3) - 0.5;
    if (spire) {
        const double fromTip = dy + radius * 1.6;
        if (fromTip < 0.0) {
            return std::hypot(dx, fromTip);
        }
        const double halfWidth = std::min(radius * 0.75, fromTip * 0.3);
        return (std::abs(dx) - halfWidth) * 0.95 + 0.5 * radius * lumps;
    }
    const double aspect = 0.8 + 0.6 * hash01(tree, 6, seed);
    const double rx = radius * aspect;
    const double r = std::hypot(dx / rx, dy / radius);
    return (r - 1.0 - 0.7 * lumps) * std::min(rx, radius);
}

}  // namespace

SampledField::SampledField(PhotoSize size, double cellsPerPixel, double margin,
                           const std::function<double(double, double)>& field)
    : cellsPerPixel_(cellsPerPixel),
      margin_(margin),
      columns_(static_cast<int>(std::ceil((size.w + 2.0 * margin) * cellsPerPixel)) + 2),
      rows_(static_cast<int>(std::ceil((size.h + 2.0 * margin) * cellsPerPixel)) + 2) {
    values_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            values_[static_cast<std::size_t>(j) * columns_ + i] =
                static_cast<float>(field(i / cellsPerPixel - margin, j / cellsPerPixel - margin));
        }
    }
}

double SampledField::operator()(double x, double y) const {
    const double gx = std::clamp((x + margin_) * cellsPerPixel_, 0.0, columns_ - 1.001);
    const double gy = std::clamp((y + margin_) * cellsPerPixel_, 0.0, rows_ - 1.001);
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gy);
    const double fx = gx - i;
    const double fy = gy - j;
    const float* row = &values_[static_cast<std::size_t>(j) * columns_ + i];
    const double top = row[0] + (row[1] - row[0]) * fx;
    const double bottom = row[columns_] + (row[columns_ + 1] - row[columns_]) * fx;
    return top + (bottom - top) * fy;
}

double mergedCells(const noise::Cells& cells, double roundness) {
    return cells.f1 - roundness * std::log1p(std::exp(-(cells.f2 - cells.f1) / roundness));
}

DeckPoint deckPoint(double x, double y, double centreX, double horizonY) {
    const double shrink = std::max(1e-3, (horizonY - y) / horizonY);
    return {(x - centreX) / shrink, horizonY / shrink, shrink};
}

double streakDensity(const Streak& s, double x, double y, PhotoSize size) {
    const double ux = std::cos(s.angle);
    const double uy = std::sin(s.angle);
    const double px = x - s.x * size.w;
    const double py = y - s.y * size.h;
    const double length = s.length * size.w;
    const double along = px * ux + py * uy;
    if (along < -s.width * 2.0 || along > length * 1.1) {
        return 0.0;
    }
    const double curl = std::max(0.0, along - length * 0.62);
    double across = -px * uy + py * ux - s.bend * along * along - s.hook * curl * curl;
    const double t = along / length;
    // Frayed edges: the outline wanders, more so along the tail.
    across += (1.5 + 2.5 * t) * (fbm(along * 0.09, across * 0.12, s.seed, 3) - 0.5);
    // The tail spreads and thins as its ice falls and drifts apart; the head is
    // a dense tuft.
    const double halfWidth = s.width * (0.8 + 1.5 * t) * 0.5;
    const double profile = std::exp(-std::pow(across / halfWidth, 2));
    const double envelope = smoothstep(-0.1, 0.14, t) * (1.0 - smoothstep(0.4, 1.05, t));
    const double head = 0.5 + 0.5 * std::exp(-std::pow((t - 0.12) / 0.2, 2));
    // Faint fibres run along the streak, wandering, splitting and merging, and
    // start and stop at random: soft ridges of noise drawn out along it, plainer
    // in the dense head than in the thin tail.
    const double wander = 3.0 * (fbm(along * 0.035, across * 0.06, s.seed + 3, 3) - 0.5);
    const double ridge =
        1.0 - std::abs(2.0 * fbm(along * 0.02, (across + wander) * s.fibres * 0.6, s.seed + 1, 4) - 1.0);
    const double broken =
        smoothstep(0.3, 0.6, fbm(along * 0.08, (across + wander) * 0.4, s.seed + 4, 3));
    const double contrast = 0.25 + 0.35 * t;
    const double strands = 1.0 - contrast + 2.0 * contrast * ridge * (0.4 + 0.6 * broken);
    // Dense clumps and thinner stretches along it, tufted inside.
    const double clumps =
        0.45 + 0.8 * smoothstep(0.35, 0.65, fbm(along * 0.04, across * 0.06, s.seed + 2, 2));
    const double tufts = 0.8 + 0.4 * (fbm(px * 0.25, py * 0.25, s.seed + 5, 2) - 0.5);
    return s.density * profile * envelope * head * strands * clumps * tufts;
}

double hillLine(double x, double baseY, double relief, double wavelength, std::uint32_t seed) {
    return baseY - relief * 2.0 * (fbm(x / wavelength, 0.37, seed, 4) - 0.5);
}

double treelineDistance(double x, double y, double groundY, const Treeline& line) {
    const double spacing = line.crown * 0.5;
    const int slot = static_cast<int>(std::floor(x / spacing));
    // Undergrowth and the lower crowns fill the foot of the line.
    const double swellHere = 2.0 * (fbm(x / (line.crown * 5.0), 0.3, line.seed + 2, 3) - 0.5);
    double d = groundY - line.height * std::max(0.1, 0.35 + 0.3 * swellHere) - y;
    for (int i = slot - 3; i <= slot + 3; ++i) {
        const double cx = (i + 0.5 + 0.9 * (hash01(i, 0, line.seed) - 0.5)) * spacing;
        const double radius = line.crown * 0.5 * (0.6 + 0.8 * hash01(i, 1, line.seed));
        // Groups of tall trees and low gaps along the line, each crown its own.
        const double swell = 2.0 * (fbm(cx / (line.crown * 5.0), 0.3, line.seed + 2, 3) - 0.5);
        const double height = line.height *
                              std::max(0.15, 1.0 + line.relief * 1.5 * swell) *
                              (0.6 + 0.7 * hash01(i, 2, line.seed));
        const bool spire = hash01(i, 3, line.seed) < line.spires;
        const double r = std::min(radius, height * 0.5);
        const double cy = groundY - height + (spire ? r * 1.6 : r);
        d = std::min(d, crownDistance(x - cx, y - cy, r, spire, i, line.seed));
        // Below each crown, its trunk and the crowns behind it fill in.
        d = std::min(d, std::max(std::abs(x - cx) - r * 0.7, cy - y));
    }
    // Clumps of leaves and twigs along the outline, with sky between them: lacy
    // where the crown thins out at its edge, solid inside.
    if (d > 3.0) {
        return d;
    }
    const double clumps = fbm(x * 0.9, y * 0.9, line.seed + 6, 3) - 0.5;
    const double twigs = fbm(x * 2.6, y * 2.6, line.seed + 7, 2) - 0.5;
    const double edge = smoothstep(-3.0, 0.0, d);
    return d + 3.0 * clumps + edge * 2.2 * twigs;
}

}  // namespace nefelio::assets
