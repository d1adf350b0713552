#include "assets/painter/kit/sky_volume.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "assets/painter/kit/noise.h"

namespace nefelio::assets {
namespace {

// How far forward cloud droplets scatter visible light on average (the mean
// cosine of the scattering angle), which sets how fast light diffuses through.
constexpr double kDropletAsymmetry = 0.85;

// Henyey-Greenstein phase function: the share of light scattered at an angle
// whose cosine is `c`, for asymmetry `g`.
double phase(double c, double g) {
    const double g2 = g * g;
    return (1.0 - g2) / (4.0 * std::numbers::pi * std::pow(1.0 + g2 - 2.0 * g * c, 1.5));
}

// Where the line from `origin` along `ray` enters and leaves the box; false if it
// misses.
bool enterBox(Vec3 origin, Vec3 ray, Vec3 low, Vec3 high, double& near, double& far) {
    near = 0.0;
    far = 1e9;
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {ray.x, ray.y, ray.z};
    const double lo[3] = {low.x, low.y, low.z};
    const double hi[3] = {high.x, high.y, high.z};
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-9) {
            if (o[k] < lo[k] || o[k] > hi[k]) {
                return false;
            }
            continue;
        }
        double t0 = (lo[k] - o[k]) / d[k];
        double t1 = (hi[k] - o[k]) / d[k];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        near = std::max(near, t0);
        far = std::min(far, t1);
    }
    return near < far;
}

// How much sunlight reaches a point behind `depth` (optical depth) of cloud, and
// how much of it is scattered towards the eye, at scattering angle cosine `c`.
// Light scattered many times inside a cloud goes deeper and spreads more evenly:
// it is summed as weaker, less dimmed, less directed rounds. Of the light that
// diffuses through, `open` says how much reaches the point (see
// CloudVolume::openness).
double sunShare(double depth, double c, const SkyLight& light, double open) {
    double sum = 0.0;
    double strength = 1.0;
    double dimming = 1.0;
    double forward = light.forward;
    for (int round = 0; round < 4; ++round) {
        const double p = (1.0 - light.backShare) * phase(c, forward) +
                         light.backShare * phase(c, -0.3 * forward);
        sum += strength * std::exp(-depth * dimming) * p;
        strength *= light.rescattered;
        dimming *= 0.45;
        forward *= 0.5;
    }
    // Diffusion through a slab of droplets whose scattering leans forward by g:
    // the light that gets through falls as 1 / (1 + 3/4 (1 - g) depth).
    const double diffusion = light.diffused / (1.0 + 0.75 * (1.0 - kDropletAsymmetry) * depth);
    return sum * 4.0 * std::numbers::pi + diffusion * open;
}

}  // namespace

Vec3 SkyView::ray(double x, double y) const {
    const double u = (x - size.w * 0.5) / (size.w * 0.5) * tanHalfWidth;
    const double v = (size.h * 0.5 - y) / (size.w * 0.5) * tanHalfWidth;
    const double c = std::cos(pitch);
    const double s = std::sin(pitch);
    // forward (0, s, c), up (0, c, -s), right (1, 0, 0)
    return normalised({u, s + v * c, c - v * s});
}

double SkyView::rowAt(double elevation) const {
    const double v = std::tan(elevation - pitch);
    return size.h * 0.5 - v * size.w * 0.5 / tanHalfWidth;
}

CloudLight gatherCloud(const CloudVolume& cloud, const SkyLight& light, Vec3 ray, double jitter,
                       double eyeHeight) {
    CloudLight out;
    const Vec3 eye{0.0, eyeHeight, 0.0};
    double near = 0.0;
    double far = 0.0;
    if (!enterBox(eye, ray, cloud.low, cloud.high, near, far) || near > cloud.farthest) {
        return out;
    }
    far = std::min(far, cloud.farthest);
    const double step = (far - near) / cloud.steps;
    const double c = dot(ray, light.sun);
    const double height = cloud.high.y - cloud.low.y;
    double weight = 0.0;
    for (int i = 0; i < cloud.steps; ++i) {
        const double t = near + (i + jitter) * step;
        const Vec3 p = eye + ray * t;
        if (cloud.clearance) {
            const int clear = static_cast<int>(cloud.clearance(p) / step);
            if (clear > 0) {
                i += clear - 1;
                continue;
            }
        }
        const double sigma = cloud.extinction(p);
        if (sigma <= 1e-4) {
            continue;
        }
        // Optical depth towards the sun, in steps that lengthen away from the point.
        double depth = 0.0;
        double along = 0.0;
        for (int k = 0; k < cloud.lightSteps; ++k) {
            const double ds =
                cloud.lightReach * (2.0 * k + 1.0) / (cloud.lightSteps * cloud.lightSteps);
            along += ds * 0.5;
            const Vec3 q = p + light.sun * along;
            if (q.y > cloud.high.y || q.y < cloud.low.y) {
                break;
            }
            depth += cloud.extinction(q) * ds;
            along += ds * 0.5;
        }
        if (cloud.farShadow) {
            depth += cloud.farShadow(p + light.sun * cloud.lightReach);
        }
        const double rise = std::clamp((p.y - cloud.low.y) / height, 0.0, 1.0);
        // The sky's light reaches less far into the cloud: dimmed by what lies above.
        const double cover = cloud.extinction(p + Vec3{0.0, 0.06, 0.0}) * 0.06 +
                             cloud.extinction(p + Vec3{0.0, 0.2, 0.0}) * 0.14;
        const double open = cloud.openness ? cloud.openness(p) : 1.0;
        const Rgb ambient = mix(light.ambientBelow, light.ambientAbove, rise) *
                            ((0.35 + 0.65 * std::exp(-0.5 * cover)) * open);
        const Rgb fromSun = light.sunlight * sunShare(depth, c, light, open);
        const double absorbed = 1.0 - std::exp(-sigma * step);
        const double seen = out.transmittance * absorbed;
        out.light = out.light + (fromSun + ambient) * seen;
        out.sunlit = out.sunlit + fromSun * seen;
        out.distance += t * seen;
        weight += seen;
        out.transmittance *= 1.0 - absorbed;
        if (out.transmittance < 0.003) {
            break;
        }
    }
    out.distance = weight > 0.0 ? out.distance / weight : 0.0;
    return out;
}

Rgb overBackground(const CloudLight& cloud, Rgb behind, Rgb haze, double visibility) {
    const double clear = std::exp(-cloud.distance / visibility);
    const Rgb light = mix(haze * (1.0 - cloud.transmittance), cloud.light, clear);
    return light + behind * cloud.transmittance;
}

Rgb develop(Rgb linear, double exposure) {
    // A fitted filmic curve: a toe in the shadows, a long shoulder in the highlights.
    const auto curve = [exposure](double v) {
        v = std::max(0.0, v * exposure);
        const double f = (v * (2.51 * v + 0.03)) / (v * (2.43 * v + 0.59) + 0.14);
        return std::pow(clamp01(f), 1.0 / 2.2);
    };
    return {curve(linear.r), curve(linear.g), curve(linear.b)};
}

SampledColour::SampledColour(PhotoSize size, double cellsPerPixel, double margin,
                             const std::function<Rgb(double, double)>& field)
    : cellsPerPixel_(cellsPerPixel),
      margin_(margin),
      columns_(static_cast<int>(std::ceil((size.w + 2.0 * margin) * cellsPerPixel)) + 2),
      rows_(static_cast<int>(std::ceil((size.h + 2.0 * margin) * cellsPerPixel)) + 2) {
    values_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    forEachRowInParallel(rows_, [&](int j) {
        for (int i = 0; i < columns_; ++i) {
            values_[static_cast<std::size_t>(j) * columns_ + i] =
                field(i / cellsPerPixel - margin, j / cellsPerPixel - margin);
        }
    });
}

Rgb SampledColour::operator()(double x, double y) const {
    const double gx = std::clamp((x + margin_) * cellsPerPixel_, 0.0, columns_ - 1.001);
    const double gy = std::clamp((y + margin_) * cellsPerPixel_, 0.0, rows_ - 1.001);
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gy);
    const double fx = gx - i;
    const double fy = gy - j;
    const Rgb* row = &values_[static_cast<std::size_t>(j) * columns_ + i];
    return mix(mix(row[0], row[1], fx), mix(row[columns_], row[columns_ + 1], fx), fy);
}

std::shared_ptr<const SampledColour> photoGrid(PhotoSize size,
                                               const std::function<Rgb(double, double)>& field,
                                               int samplesPerSide) {
    // Two values per picture unit, a quarter unit in from each edge: x = k / 2 - 0.75
    // lands on 0.25, 0.75, 1.25 ... for k = 2, 3, 4 ...
    if (samplesPerSide <= 1) {
        return std::make_shared<const SampledColour>(size, 2.0, 0.75, field);
    }
    const int n = samplesPerSide;
    return std::make_shared<const SampledColour>(size, 2.0, 0.75, [&](double x, double y) {
        Rgb sum;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                sum = sum + field(x + ((i + 0.5) / n - 0.5) * 0.5, y + ((j + 0.5) / n - 0.5) * 0.5);
            }
        }
        return sum * (1.0 / (n * n));
    });
}

SampledVolume::SampledVolume(Vec3 low, Vec3 high, double cell,
                             const std::function<double(const Vec3&)>& field)
    : low_(low),
      cell_(cell),
      nx_(static_cast<int>(std::ceil((high.x - low.x) / cell)) + 1),
      ny_(static_cast<int>(std::ceil((high.y - low.y) / cell)) + 1),
      nz_(static_cast<int>(std::ceil((high.z - low.z) / cell)) + 1) {
    values_.resize(static_cast<std::size_t>(nx_) * ny_ * nz_);
    forEachRowInParallel(nz_, [&](int k) {
        for (int j = 0; j < ny_; ++j) {
            for (int i = 0; i < nx_; ++i) {
                values_[(static_cast<std::size_t>(k) * ny_ + j) * nx_ + i] = static_cast<float>(
                    field({low.x + i * cell, low.y + j * cell, low.z + k * cell}));
            }
        }
    });
}

double SampledVolume::operator()(const Vec3& p) const {
    const double gx = std::clamp((p.x - low_.x) / cell_, 0.0, nx_ - 1.001);
    const double gy = std::clamp((p.y - low_.y) / cell_, 0.0, ny_ - 1.001);
    const double gz = std::clamp((p.z - low_.z) / cell_, 0.0, nz_ - 1.001);
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gy);
    const int k = static_cast<int>(gz);
    const double fx = gx - i;
    const double fy = gy - j;
    const double fz = gz - k;
    const auto at = [&](int dj, int dk) {
        const float* v = &values_[(static_cast<std::size_t>(k + dk) * ny_ + (j + dj)) * nx_ + i];
        return v[0] + (v[1] - v[0]) * fx;
    };
    const double near = at(0, 0) + (at(1, 0) - at(0, 0)) * fy;
    const double far = at(0, 1) + (at(1, 1) - at(0, 1)) * fy;
    return near + (far - near) * fz;
}

void forEachRowInParallel(int rows, const std::function<void(int)>& row) {
    // Each value depends only on its own point, so the result is the same however
    // many cores share the work.
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (int j = w; j < rows; j += workers) {
                row(j);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

double pointJitter(double x, double y, std::uint32_t seed) {
    return noise::hash01(static_cast<int>(std::floor(x * 16.0)),
                         static_cast<int>(std::floor(y * 16.0)), seed);
}

}  // namespace nefelio::assets
