#include "assets/painter/photographs/cloud_photos.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>

#include "assets/painter/kit/noise.h"
#include "assets/painter/kit/sky_volume.h"
#include "assets/painter/photographs/frame.h"
#include "assets/painter/photographs/scenes.h"
#include "assets/painter/photographs/storage.h"

namespace nefelio::assets {
namespace {

// Grain: each pixel of the 2x picture its own speck, over softer clumps a pixel
// or two across, as a scanned print shows it; mostly in brightness and a little
// in colour, stronger in the shadows than in the highlights, where more light
// drowns it. The 1x picture, the mean of four, keeps part of it.
Rgb addGrain(Rgb c, double x, double y, std::uint32_t seed, double amount) {
    const int i = static_cast<int>(std::floor(x * 2.0));
    const int j = static_cast<int>(std::floor(y * 2.0));
    const double clumps = noise::value(x * 1.4, y * 1.4, seed + 3) - 0.5;
    const double g = 0.6 * (noise::hash01(i, j, seed) - 0.5) + 0.9 * clumps;
    const double red = noise::hash01(i, j, seed + 1) - 0.5;
    const double blue = noise::hash01(i, j, seed + 2) - 0.5;
    const double lum = (c.r + c.g + c.b) / 3.0;
    const double k = amount * (1.3 - lum);
    return {c.r + k * (g + 0.35 * red), c.g + k * g, c.b + k * (g + 0.35 * blue)};
}

// No real sky is lit quite evenly, nor any lens: broad, faint swells of
// brightness and of warmth across the frame.
Rgb unevenLight(Rgb c, double x, double y, std::uint32_t seed) {
    const double bright = noise::fbm(x * 0.018, y * 0.025, seed + 7, 3) - 0.5;
    const double warm = noise::fbm(x * 0.012, y * 0.015, seed + 8, 2) - 0.5;
    return Rgb{c.r * (1.0 + 0.04 * warm), c.g, c.b * (1.0 - 0.05 * warm)} * (1.0 + 0.1 * bright);
}

// Lens fall-off: the corners barely darker.
Rgb vignette(Rgb c, double x, double y, PhotoSize size, double amount) {
    const double dx = x / size.w - 0.5;
    const double dy = y / size.h - 0.5;
    return c * (1.0 - amount * (dx * dx + dy * dy) * 2.0);
}

// The camera's own sharpening: each pixel pushed away from the mean of its
// surroundings one and two 2x pixels off, which leaves a thin light rim along the
// dark side of a sharp edge and a dark one along its light side, as digital
// photographs show against the sky.
Rgb sharpened(const SampledColour& scene, double x, double y, double amount) {
    const Rgb c = scene(x, y);
    Rgb around;
    for (const double d : {0.5, 1.0}) {
        around = around + scene(x - d, y) + scene(x + d, y) + scene(x, y - d) + scene(x, y + d);
    }
    return c * (1.0 + amount) + around * (-amount / 8.0);
}

// Veiling glare: the lens and the film spread a little of every bright area's
// light over its surroundings, so that a dark silhouette against a bright sky is
// never quite black near its edge, and its outline softens into the light.
Rgb withGlare(const SampledColour& scene, Rgb c, double x, double y, double amount) {
    if (amount <= 0.0) {
        return c;
    }
    Rgb around;
    constexpr int kPoints = 8;
    for (const double radius : {1.5, 4.0}) {
        for (int k = 0; k < kPoints; ++k) {
            const double a = (k + (radius > 2.0 ? 0.5 : 0.0)) * 2.0 * std::numbers::pi / kPoints;
            around = around + scene(x + radius * std::cos(a), y + radius * std::sin(a));
        }
    }
    around = around * (1.0 / (2 * kPoints));
    const auto spread = [amount](double own, double near) {
        return own + amount * std::max(0.0, near - own);
    };
    return {spread(c.r, around.r), spread(c.g, around.g), spread(c.b, around.b)};
}

// The camera's setting for storing its photographs: its usual "fine" quality.
constexpr int kStoredQuality = 85;

struct PhotoRecipe {
    PictureId id;
    Scene (*scene)(PhotoSize);
    std::uint32_t grainSeed;
    double grainAmount;
    double vignette;
    double sharpening;
    double glare;
};

constexpr std::array<PhotoRecipe, 6> kRecipes{{
    {PictureId::PhotoCirrus, cirrusScene, 101, 0.046, 0.26, 0.5, 0.04},
    {PictureId::PhotoAltocumulus, altocumulusScene, 102, 0.036, 0.12, 0.25, 0.25},
    {PictureId::PhotoAltostratus, altostratusScene, 103, 0.044, 0.1, 0.4, 0.1},
    {PictureId::PhotoCumulus, cumulusScene, 104, 0.048, 0.16, 0.06, 0.08},
    {PictureId::PhotoStratocumulus, stratocumulusScene, 105, 0.055, 0.08, 0.65, 0.25},
    {PictureId::PhotoNimbostratus, nimbostratusScene, 106, 0.034, 0.1, 0.55, 0.08},
}};

// The scene of each photograph, computed once for both scales at the middle of
// every 2x pixel, on every core: both scales and the sharpening read it there.
const SampledColour& sceneFor(const PhotoRecipe& recipe, PhotoSize size) {
    static std::mutex guard;
    static std::map<std::tuple<PictureId, double, double>, std::shared_ptr<const SampledColour>>
        scenes;
    const std::lock_guard<std::mutex> lock(guard);
    const auto key = std::make_tuple(recipe.id, size.w, size.h);
    auto it = scenes.find(key);
    if (it == scenes.end()) {
        it = scenes.emplace(key, photoGrid(size, recipe.scene(size))).first;
    }
    return *it->second;
}

const PhotoRecipe* recipeFor(PictureId id) {
    for (const PhotoRecipe& r : kRecipes) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

QImage paintCloudPhoto(PictureId id, int scale) {
    const PictureInfo& info = pictureInfo(id);
    QImage image(info.width * scale, info.height * scale, QImage::Format_RGB32);
    const PhotoRecipe* recipe = recipeFor(id);
    if (recipe == nullptr) {
        image.fill(Qt::black);
        return image;
    }
    const QRect inside = photoInterior(image.size(), scale);
    const PhotoSize size{inside.width() / static_cast<double>(scale),
                         inside.height() / static_cast<double>(scale)};
    const SampledColour& scene = sceneFor(*recipe, size);
    const QPointF origin(kPhotoFrameLines, kPhotoFrameLines);
    // One sample at the middle of each 2x pixel, two by two in each 1x pixel: the
    // samples fall on the points where the scenes computed their skies.
    const int samples = scale >= 2 ? 1 : 2;
    shadePixels(image, inside, scale, origin, samples, [&](double x, double y) {
        const Rgb seen =
            withGlare(scene, sharpened(scene, x, y, recipe->sharpening), x, y, recipe->glare);
        const Rgb c =
            vignette(unevenLight(seen, x, y, recipe->grainSeed), x, y, size, recipe->vignette);
        return addGrain(c, x, y, recipe->grainSeed, recipe->grainAmount);
    });
    // Stored by the camera, then printed in its frame: only the photograph
    // itself, its blocks counted from its own corner.
    const QImage stored = storedAsPhotograph(image.copy(inside), kStoredQuality);
    QPainter(&image).drawImage(inside.topLeft(), stored);
    drawPhotoFrame(image, scale);
    return image;
}

}  // namespace nefelio::assets
