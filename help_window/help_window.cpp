#include "help_window/help_window.h"

#include "help_window/help_window_accessibility.h"
#include "help_window/help_window_keyboard.h"
#include "help_window/help_window_layout.h"

namespace nefelio::help_window {

namespace colours = platform::colours;

HelpWindow::HelpWindow(platform::Services& services)
    : model_(helpWindowDesign(), services.textMetrics()),
      controls_(HelpWindowControls::lookUp(model_)),
      router_(model_),
      accessibility_(model_, router_, helpWindowNaming()) {
    bindClicks();
    bindPointerMoves();
    router_.onKey(platform::kKeyEscape, [this] { hide(); });
    router_.setFocusDesign(helpWindowFocus());
    native_ = services.createWindow(model_, *this);
    // Not centred: its outer corner at the designer's place on the screen, each
    // time the window is created.
    const platform::Point place = model_.design().designPosition;
    native_->moveTo({double(place.x), double(place.y)});
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::show() {
    native_->show();
}

void HelpWindow::hide() {
    const bool wasVisible = native_->isVisible();
    native_->hide();
    if (wasVisible && onGone_) {
        onGone_();
    }
}

void HelpWindow::closedByUser() {
    closed_ = true;
    if (onGone_) {
        onGone_();
    }
}

bool HelpWindow::isVisible() const {
    return native_->isVisible();
}

void HelpWindow::bindClicks() {
    // A click on the bare window or a bare part of a panel (shapes take no events),
    // on the title, the instructions, a panel's caption or element, or the open
    // door hides the window. The wind label, the season labels, the ajar door and
    // the hints take their clicks and do nothing.
    router_.onClickOverWindow([this] { hide(); });
    for (const platform::ControlId control : controls_.hidingOnClick) {
        router_.onClick(control, [this] { hide(); });
    }
}

void HelpWindow::bindPointerMoves() {
    const auto showing = [this](platform::ControlId hint) {
        return [this, hint] { model_.show(hint); };
    };
    router_.onPointerMove(controls_.arrow, showing(controls_.arrowHint));
    router_.onPointerMove(controls_.map, showing(controls_.mapHint));
    router_.onPointerMove(controls_.mayLabel, showing(controls_.seasonHint));
    router_.onPointerMove(controls_.novemberLabel, showing(controls_.seasonHint));
    router_.onPointerMove(controls_.windLabel, [this] {
        model_.show(controls_.windHint);
        model_.setTextColour(controls_.windLabel, colours::kRed);
    });
    // The door opens under the pointer, so that a click reaches the open door.
    router_.onPointerMove(controls_.ajarDoor, [this] {
        model_.hide(controls_.ajarDoor);
        model_.show(controls_.doorHint);
    });
    // Every element is surrounded by bare panel or window: leaving it clears all hints.
    router_.onPointerMoveOverWindow([this] {
        for (const platform::ControlId hint :
             {controls_.arrowHint, controls_.mapHint, controls_.windHint, controls_.seasonHint}) {
            model_.hide(hint);
        }
        model_.setTextColour(controls_.windLabel, colours::kBlue);
        model_.show(controls_.ajarDoor);
        model_.hide(controls_.doorHint);
    });
}

}  // namespace nefelio::help_window
