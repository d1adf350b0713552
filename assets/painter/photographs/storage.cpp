#include "assets/painter/photographs/storage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace nefelio::assets {
namespace {

// The customary tables of steps for brightness and for colour at quality 50.
constexpr std::array<int, 64> kLumaSteps{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChromaSteps{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The table scaled to `quality`, as the usual encoders scale it.
std::array<double, 64> stepsFor(const std::array<int, 64>& base, int quality) {
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<double, 64> steps{};
    for (std::size_t k = 0; k < 64; ++k) {
        steps[k] = std::clamp((base[k] * scale + 50) / 100, 1, 255);
    }
    return steps;
}

// cos((2x + 1) u pi / 16), scaled so that the transform keeps energy.
const std::array<double, 64>& basis() {
    static const std::array<double, 64> table = [] {
        std::array<double, 64> t{};
        for (int u = 0; u < 8; ++u) {
            const double c = u == 0 ? std::sqrt(0.125) : 0.5;
            for (int x = 0; x < 8; ++x) {
                t[static_cast<std::size_t>(u * 8 + x)] =
                    c * std::cos((2 * x + 1) * u * std::numbers::pi / 16.0);
            }
        }
        return t;
    }();
    return table;
}

// One plane of samples, `width` by `height`, padded to whole blocks by repeating
// its last row and column.
struct Plane {
    int width;
    int height;
    std::vector<double> values;
    double at(int x, int y) const {
        return values[static_cast<std::size_t>(std::min(y, height - 1)) * width +
                      std::min(x, width - 1)];
    }
};

// One pass of the transform over the eight samples `in[0]`, `in[step]`, ...:
// forward into coefficients, or `back` from them, into `out` at the same step.
void transformEight(const double* in, double* out, std::size_t step, bool back) {
    const std::array<double, 64>& b = basis();
    for (std::size_t u = 0; u < 8; ++u) {
        double s = 0.0;
        for (std::size_t x = 0; x < 8; ++x) {
            s += (back ? b[x * 8 + u] : b[u * 8 + x]) * in[x * step];
        }
        out[u * step] = s;
    }
}

// Each block of `plane` transformed, its coefficients rounded to `steps`, and
// transformed back: along its rows, then its columns, and back the other way.
void roundBlocks(Plane& plane, const std::array<double, 64>& steps) {
    std::vector<double> out(plane.values.size());
    for (int by = 0; by < plane.height; by += 8) {
        for (int bx = 0; bx < plane.width; bx += 8) {
            std::array<double, 64> block{};
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    block[static_cast<std::size_t>(y * 8 + x)] = plane.at(bx + x, by + y) - 128.0;
                }
            }
            std::array<double, 64> pass{};
            for (std::size_t k = 0; k < 8; ++k) {
                transformEight(&block[k * 8], &pass[k * 8], 1, false);
            }
            for (std::size_t k = 0; k < 8; ++k) {
                transformEight(&pass[k], &block[k], 8, false);
            }
            for (std::size_t k = 0; k < 64; ++k) {
                block[k] = std::round(block[k] / steps[k]) * steps[k];
            }
            for (std::size_t k = 0; k < 8; ++k) {
                transformEight(&block[k], &pass[k], 8, true);
            }
            for (std::size_t k = 0; k < 8; ++k) {
                transformEight(&pass[k * 8], &block[k * 8], 1, true);
            }
            for (int y = 0; y < 8 && by + y < plane.height; ++y) {
                for (int x = 0; x < 8 && bx + x < plane.width; ++x) {
                    out[static_cast<std::size_t>(by + y) * plane.width + bx + x] =
                        block[static_cast<std::size_t>(y * 8 + x)] + 128.0;
                }
            }
        }
    }
    plane.values = std::move(out);
}

int toByte(double v) {
    return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

QImage storedAsPhotograph(const QImage& image, int quality) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    if (w == 0 || h == 0) {
        return source;
    }
    // Brightness at full resolution, colour at half in each direction.
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    Plane luma{w, h, std::vector<double>(static_cast<std::size_t>(w) * h)};
    Plane blue{cw, ch, std::vector<double>(static_cast<std::size_t>(cw) * ch)};
    Plane red{cw, ch, std::vector<double>(static_cast<std::size_t>(cw) * ch)};
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const double r = qRed(line[x]);
            const double g = qGreen(line[x]);
            const double b = qBlue(line[x]);
            luma.values[static_cast<std::size_t>(y) * w + x] = 0.299 * r + 0.587 * g + 0.114 * b;
            const auto c = static_cast<std::size_t>(y / 2) * cw + x / 2;
            blue.values[c] += 0.25 * (128.0 - 0.168736 * r - 0.331264 * g + 0.5 * b);
            red.values[c] += 0.25 * (128.0 + 0.5 * r - 0.418688 * g - 0.081312 * b);
        }
    }
    // A colour sample short of its four pixels at an odd edge stands for fewer.
    for (int cy = 0; cy < ch; ++cy) {
        for (int cx = 0; cx < cw; ++cx) {
            const int count = (std::min(2, w - 2 * cx)) * (std::min(2, h - 2 * cy));
            const auto c = static_cast<std::size_t>(cy) * cw + cx;
            blue.values[c] *= 4.0 / count;
            red.values[c] *= 4.0 / count;
        }
    }
    roundBlocks(luma, stepsFor(kLumaSteps, quality));
    const std::array<double, 64> chromaSteps = stepsFor(kChromaSteps, quality);
    roundBlocks(blue, chromaSteps);
    roundBlocks(red, chromaSteps);
    QImage stored(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(stored.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double l = luma.values[static_cast<std::size_t>(y) * w + x];
            const auto c = static_cast<std::size_t>(y / 2) * cw + x / 2;
            const double cb = blue.values[c] - 128.0;
            const double cr = red.values[c] - 128.0;
            line[x] = qRgb(toByte(l + 1.402 * cr), toByte(l - 0.344136 * cb - 0.714136 * cr),
                           toByte(l + 1.772 * cb));
        }
    }
    return stored;
}

}  // namespace nefelio::assets
