// Places and sizes of the window model, in twips (1/1440 inch).
#pragma once

namespace nefelio::platform {

// At 96 dots per inch, 15 twips make one (logical) pixel.
inline constexpr int kTwipsPerPixel = 15;

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }   // first column outside
    constexpr int bottom() const { return top + height; }  // first row outside
    // Half-open: a rectangle 100 high at top 0 contains y = 99, not y = 100.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// A position handed to the window system as computed, without rounding.
struct Position {
    double left = 0;
    double top = 0;
    friend constexpr bool operator==(Position, Position) = default;
};

}  // namespace nefelio::platform
