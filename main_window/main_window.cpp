/*
 * Wires the main window together. The constructor builds the model from the design and looks its
 * controls up. It hands model and controls to the selection workflow, the hover feedback, the
 * event router and the accessibility layer, then binds every click, pointer move and Esc. Native
 * events arrive through the WindowEvents overrides and reach the router until end() sets ended_.
 * The help window is created on demand, and recreated after its title bar closes it; when it goes,
 * focus returns to the help link.
 */
#include "main_window/main_window.h"

#include "main_window/main_window_accessibility.h"
#include "main_window/main_window_keyboard.h"
#include "main_window/main_window_layout.h"
#include "main_window/placement.h"

namespace nefelio::main_window {

// The header's member order fixes the order of initialisation: model_ must exist before controls_
// looks ids up in it, and controls_ must exist before workflow_ and hover_ take references to it.
MainWindow::MainWindow(platform::Services& services)
    : services_(services),
      model_(mainWindowDesign(), services.textMetrics()),
      controls_(MainWindowControls::lookUp(model_)),
      workflow_(model_, controls_, services),
      hover_(model_, controls_),
      router_(model_),
      accessibility_(model_, router_, mainWindowNaming()) {
    bindClicks();
    bindPointerMoves();
    router_.onKey(platform::kKeyEscape, [this] { end(); });
    router_.setFocusDesign(mainWindowFocus());
}

void MainWindow::bindClicks() {
    const MainWindowControls& c = controls_;
    // The corner screw and the open door end the program; the ajar door in front
    // of the open one has no click of its own.
    router_.onClick(c.cornerScrew, [this] { end(); });
    router_.onClick(c.openDoor, [this] { end(); });

    // Each lambda captures its index by value, so each photograph reports its own catalogue
    // position to chooseCloud.
    for (std::size_t i = 0; i < c.photographs.size(); ++i) {
        router_.onClick(c.photographs[i], [this, i] { workflow_.chooseCloud(i); });
    }
    router_.onClick(c.zoneNorth, [this] { workflow_.chooseNorthZone(); });
    router_.onClick(c.zoneSouth, [this] { workflow_.chooseSouthZone(); });
    // Wind label i passes i to chooseWind, in the order of forecast::kWindLabels.
    for (std::size_t i = 0; i < c.winds.size(); ++i) {
        router_.onClick(c.winds[i], [this, i] { workflow_.chooseWind(i); });
    }
    router_.onClick(c.clearScreen, [this] { workflow_.clearScreen(); });
    router_.onClick(c.showPhotographs, [this] { workflow_.showPhotographs(); });
    router_.onClick(c.helpLink, [this] { openHelp(); });
}

void MainWindow::openHelp() {
    // A window its title bar has closed is dropped first, so the next branch builds a fresh one
    // and show() never reaches a closed window.
    if (help_ && help_->isClosed()) {
        help_.reset();
    }
    if (!help_) {
        help_ = std::make_unique<help_window::HelpWindow>(services_);
        // The callback captures `this`; help_ owns the help window and is a member, so the window
        // is destroyed with this object.
        help_->onGone([this] { returnFromHelp(); });
    }
    help_->show();
}

void MainWindow::returnFromHelp() {
    // After end() the program is quitting, so focus and raising are skipped.
    if (ended_) {
        return;
    }
    router_.focusOn(controls_.helpLink);
    // native_ stays null until start() has run, so a help window closed earlier skips the raise.
    if (native_ && native_->isVisible()) {
        native_->show();  // comes to the front with the keyboard
    }
}

void MainWindow::bindPointerMoves() {
    const MainWindowControls& c = controls_;
    // The green forecast panel is a shape and takes no events: a move over its bare
    // part reaches the background picture beneath it and clears every hint, as
    // anywhere else on the backdrop. Only the black strips above and below the
    // backdrop belong to the window itself.
    router_.onPointerMove(c.background, [this] { hover_.overBackground(); });
    router_.onPointerMoveOverWindow([this] { hover_.overWindow(); });
    router_.onPointerMove(c.helpLink, [this] { hover_.overHelpLink(); });
    router_.onPointerMove(c.seasonArrow1, [this] { hover_.overSeasonArrow(); });
    router_.onPointerMove(c.seasonArrow2, [this] { hover_.overSeasonArrow(); });
    router_.onPointerMove(c.programTitle, [this] { hover_.overProgramTitle(); });
    router_.onPointerMove(c.version, [this] { hover_.overVersion(); });
    router_.onPointerMove(c.cornerScrew, [this] { hover_.overCornerScrew(); });
    router_.onPointerMove(c.ajarDoor, [this] { hover_.overAjarDoor(); });
    router_.onPointerMove(c.openDoor, [this] { hover_.overOpenDoor(); });
    router_.onPointerMove(c.clearScreen, [this] { hover_.overClearScreen(); });
    router_.onPointerMove(c.showPhotographs, [this] { hover_.overShowPhotographs(); });
    router_.onPointerMove(c.zoneNorth, [this] { hover_.overNorthZone(); });
    router_.onPointerMove(c.zoneSouth, [this] { hover_.overSouthZone(); });
    for (std::size_t i = 0; i < c.photographs.size(); ++i) {
        router_.onPointerMove(c.photographs[i], [this, i] { hover_.overCloud(i); });
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::start() {
    // The native window is created only here, after every handler is bound; it reports its events
    // to this object through the WindowEvents overrides.
    native_ = services_.createWindow(model_, *this);
    native_->moveTo(centredOnScreen(services_.screenSize(), native_->outerSize()));
    native_->show();
}

// Every incoming event is dropped once end() has run, so no handler fires while the program quits.
void MainWindow::pointerMoved(platform::Point p) {
    if (!ended_) {
        router_.pointerMoved(p);
    }
}

void MainWindow::pointerPressed(platform::Point p) {
    if (!ended_) {
        router_.pointerPressed(p);
    }
}

void MainWindow::pointerReleased(platform::Point p) {
    if (!ended_) {
        router_.pointerReleased(p);
    }
}

void MainWindow::pressed(platform::ControlId control) {
    if (!ended_) {
        router_.pressed(control);
    }
}

void MainWindow::keyPressed(int code) {
    if (!ended_) {
        router_.keyPressed(code);
    }
}

// ended_ is set before quit(), so an Esc or a close request that arrives afterwards returns at
// once, and quit() runs only once.
void MainWindow::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    services_.quit();
}

}  // namespace nefelio::main_window
