// The constant description of a window and its windowless controls: what the
// designer drew. Live state (visibility, captions, colours) is in Window.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "assets/picture_catalogue.h"
#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"

namespace nefelio::platform {

using assets::PictureId;

enum class ControlKind : std::uint8_t { Label, Image, Shape };

enum class Pointer : std::uint8_t {
    Arrow,    // the standard arrow
    UpArrow,  // the system's upward-pointing arrow
    Custom,   // the control's own picture
};

struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    Rect rect;
    bool visible = false;
    Pointer pointer = Pointer::Arrow;
    // Labels.
    std::string_view caption;
    Font font;
    Colour textColour = colours::kWindowText;
    std::optional<Colour> background;  // none: transparent
    bool autoSize = false;
    // Labels and images: a one-pixel single-line border along the edge.
    bool border = false;
    // Images.
    PictureId picture = PictureId::Background;
    bool stretched = false;
    // Custom pointers.
    PictureId pointerPicture = PictureId::PointerExit;
    // Shapes: the fill; the border is always one pixel of window text colour.
    Colour fill = colours::kBlack;
};

struct LabelStyle {
    Font font = kDefaultFont;
    Colour textColour = colours::kWindowText;
    std::optional<Colour> background;
    bool border = false;
    bool autoSize = false;
};

// What every kind of control has.
constexpr ControlDesign control(std::string_view name, ControlKind kind, Rect rect, bool visible,
                                Pointer pointer) {
    ControlDesign c;
    c.name = name;
    c.kind = kind;
    c.rect = rect;
    c.visible = visible;
    c.pointer = pointer;
    return c;
}

constexpr ControlDesign label(std::string_view name, Rect rect, bool visible, Pointer pointer,
                              std::string_view caption, LabelStyle style) {
    ControlDesign c = control(name, ControlKind::Label, rect, visible, pointer);
    c.caption = caption;
    c.font = style.font;
    c.textColour = style.textColour;
    c.background = style.background;
    c.border = style.border;
    c.autoSize = style.autoSize;
    return c;
}

struct ImageStyle {
    bool border = false;
    bool stretched = false;
    std::optional<PictureId> customPointer;
};

constexpr ControlDesign image(std::string_view name, Rect rect, bool visible, Pointer pointer,
                              PictureId picture, ImageStyle style = {}) {
    ControlDesign c = control(name, ControlKind::Image, rect, visible,
                              style.customPointer ? Pointer::Custom : pointer);
    c.picture = picture;
    c.border = style.border;
    c.stretched = style.stretched;
    if (style.customPointer) {
        c.pointerPicture = *style.customPointer;
    }
    return c;
}

constexpr ControlDesign shape(std::string_view name, Rect rect, bool visible, Colour fill) {
    ControlDesign c = control(name, ControlKind::Shape, rect, visible, Pointer::Arrow);
    c.fill = fill;
    return c;
}

struct WindowDesign {
    std::string_view name;
    std::string_view caption;  // shown only with a title bar
    bool titleBar = false;     // with system menu, minimise, maximise and close buttons
    Size inside;               // twips, inside the border
    Point designPosition;      // twips, where a window that is not centred opens
    Colour background = colours::kBlack;
    PictureId icon = PictureId::IconMain;
    std::span<const ControlDesign> controls;  // front (first) to back (last)
};

}  // namespace nefelio::platform
