// A point or direction in the sky scenes, in kilometres: x to the right, y up,
// z away from the viewer.
#pragma once

#include <algorithm>
#include <cmath>

namespace nefelio::assets {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline Vec3 normalised(Vec3 a) {
    return a * (1.0 / length(a));
}

// The angle between two unit vectors, radians.
inline double angleBetween(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0));
}

// How high above the horizon a line of sight (a unit vector) looks, radians; 0 for
// lines level or below it.
inline double elevationOf(Vec3 ray) {
    return std::asin(std::max(ray.y, 0.0));
}

}  // namespace nefelio::assets
