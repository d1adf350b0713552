#include "assets/painter/photo_scenery.h"

#include <algorithm>
#include <cmath>

#include "assets/painter/noise.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// A spire: a narrow cone from its tip at (0, 0) down, in uneven tiers of
// branches that droop and step back in, each side its own, some tiers missing.
// (dx, dy) is the point from the tip; `girth` widens or slims the tree; `tree`
// varies the branches.
double spireDistance(double dx, double dy, double height, double girth, int tree,
                     std::uint32_t seed) {
    const double slope = 0.26 * girth;
    if (dy < 0.0) {
        return std::hypot(dx, dy);
    }
    const double tierLength = std::max(1.0, height / (4.0 + 4.0 * hash01(tree, 4, seed)));
    const double side = dx < 0.0 ? 0.0 : 17.0;
    const double phase = dy / tierLength + hash01(tree, 5, seed) +
                         0.6 * noise::value(dy * 0.3, side + tree * 3.1, seed + 3);
    const double tier = phase - std::floor(phase);
    const double branches = noise::value(phase * 1.7 + side, tree * 3.1, seed + 2);
    const double halfWidth = dy * slope * (0.45 + 0.45 * tier * tier + 0.5 * branches);
    return (std::abs(dx) - halfWidth) / std::sqrt(1.0 + slope * slope);
}

// A broadleaf crown: an ellipse, round or tall or wide, whose outline swells into
// lobes of its own, on a short trunk. (dx, dy) is the point from the crown's
// centre; `radius` its height over two; `tree` varies its shape.
double crownDistance(double dx, double dy, double radius, int tree, std::uint32_t seed) {
    const double aspect = 0.75 + 0.8 * hash01(tree, 6, seed);
    const double rx = radius * aspect;
    const double r = std::hypot(dx / rx, dy / radius);
    const double lobes = fbm(dx / radius * 1.4 + tree * 5.3, dy / radius * 1.4, seed + 4, 3) - 0.5;
    const double d = (r - 1.0 - 0.7 * lobes) * std::min(rx, radius);
    const double trunk = std::max(std::abs(dx) - radius * 0.12, -dy);
    return std::min(d, trunk);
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
    // The tail spreads and thins; the head is a dense tuft.
    const double halfWidth = s.width * (0.8 + 0.8 * t) * 0.5;
    const double profile = std::exp(-std::pow(across / halfWidth, 2));
    const double envelope = smoothstep(-0.1, 0.14, t) * (1.0 - smoothstep(0.45, 1.05, t));
    const double head = 0.55 + 0.45 * std::exp(-std::pow((t - 0.12) / 0.18, 2));
    // Fibres run along the streak, wandering, splitting and merging: thin
    // ridges of noise stretched along it, down to single pixels, that start and
    // stop at random; distinct where the streak is thin, merged where thick.
    const double wander = 2.5 * (fbm(along * 0.04, across * 0.08, s.seed + 3, 3) - 0.5);
    const double ridge =
        1.0 - std::abs(2.0 * fbm(along * 0.025, (across + wander) * s.fibres, s.seed + 1, 5) - 1.0);
    const double broken =
        smoothstep(0.3, 0.6, fbm(along * 0.12, (across + wander) * 0.5, s.seed + 4, 3));
    const double strands = 0.35 + 0.9 * ridge * ridge * (0.4 + 0.6 * broken);
    // Dense clumps and thinner stretches along it, tufted inside.
    const double clumps =
        0.4 + 0.9 * smoothstep(0.35, 0.65, fbm(along * 0.045, across * 0.06, s.seed + 2, 2));
    const double tufts = 0.7 + 0.6 * (fbm(px * 0.35, py * 0.35, s.seed + 5, 3) - 0.5);
    return s.density * profile * envelope * head * strands * clumps * tufts;
}

double hillLine(double x, double baseY, double relief, double wavelength, std::uint32_t seed) {
    return baseY - relief * 2.0 * (fbm(x / wavelength, 0.37, seed, 4) - 0.5);
}

double treeRowDistance(double x, double y, double groundY, const TreeRow& row) {
    // Leaves and twigs along every outline, down to single pixels, with the sky
    // showing through between them.
    const double leaves = 1.4 * (fbm(x * 0.35, y * 0.5, row.seed + 1, 3) - 0.5) +
                          1.1 * (fbm(x * 1.4, y * 1.4, row.seed + 6, 3) - 0.5);
    double d = groundY - y + leaves;
    const double tallest = row.minHeight + row.extraHeight;
    const int reach = static_cast<int>(std::ceil(tallest * 0.8 / row.spacing)) + 1;
    const int slot = static_cast<int>(std::floor(x / row.spacing));
    for (int i = slot - reach; i <= slot + reach; ++i) {
        const double tx = (i + 0.5 + 0.9 * (hash01(i, 0, row.seed) - 0.5)) * row.spacing;
        const double height =
            row.minHeight + row.extraHeight * std::pow(hash01(i, 1, row.seed), 1.6);
        // Trees lean a little, each its own way.
        const double lean = 0.2 * (hash01(i, 7, row.seed) - 0.5);
        const double dx = x - tx - lean * (groundY - y);
        if (std::abs(dx) > height * 0.9) {
            continue;
        }
        const double topY = groundY - height;
        if (hash01(i, 2, row.seed) < row.conifers) {
            const double girth = 0.7 + 0.7 * hash01(i, 3, row.seed);
            d = std::min(d, spireDistance(dx, y - topY, height, girth, i, row.seed) + leaves * 0.6);
        } else {
            const double radius = height * (0.3 + 0.16 * hash01(i, 3, row.seed));
            d = std::min(d, crownDistance(dx, y - (topY + radius), radius, i, row.seed) + leaves);
        }
    }
    return d;
}

}  // namespace nefelio::assets
