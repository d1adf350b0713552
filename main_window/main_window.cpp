#include "main_window/main_window.h"

#include "forecast/cloud_catalogue.h"
#include "forecast/forecast_table.h"
#include "main_window/main_window_layout.h"
#include "main_window/placement.h"

namespace nefelio::main_window {

MainWindow::MainWindow(platform::Services& services)
    : services_(services),
      model_(mainWindowDesign(), services.textMetrics()),
      workflow_(model_, services),
      hover_(model_),
      clickHandlers_(model_.controlCount()),
      moveHandlers_(model_.controlCount()) {
    bindClicks();
    bindPointerMoves();
}

void MainWindow::bindClicks() {
    // The corner screw and the open door end the program; the ajar door in front
    // of the open one has no click of its own.
    onClick("salir", [this] { end(); });
    onClick("salida1", [this] { end(); });

    for (std::size_t i = 0; i < forecast::kClouds.size(); ++i) {
        onClick(forecast::kClouds[i].photograph, [this, i] { workflow_.chooseCloud(i); });
    }
    onClick("zonanorte", [this] { workflow_.chooseNorthZone(); });
    onClick("zonasur", [this] { workflow_.chooseSouthZone(); });
    for (std::size_t i = 0; i < forecast::kWindLabels.size(); ++i) {
        onClick(forecast::kWindLabels[i], [this, i] { workflow_.chooseWind(i); });
    }
    onClick("limpiatodo", [this] { workflow_.clearScreen(); });
    onClick("ponefoto", [this] { workflow_.showPhotographs(); });
}

void MainWindow::bindPointerMoves() {
    // The green forecast panel is a shape and takes no events: a move over its bare
    // part reaches the background picture beneath it and clears every hint, as
    // anywhere else on the backdrop. Only the black strips above and below the
    // backdrop belong to the window itself.
    onPointerMove("imagenfondo", [this] { hover_.overBackground(); });
    onPointerMoveOverWindow([this] { hover_.overWindow(); });
    onPointerMove("titulo", [this] { hover_.overHelpLink(); });
    onPointerMove("fecha1", [this] { hover_.overSeasonArrow(); });
    onPointerMove("fecha2", [this] { hover_.overSeasonArrow(); });
    onPointerMove("Label1", [this] { hover_.overProgramTitle(); });
    onPointerMove("Label2", [this] { hover_.overVersion(); });
    onPointerMove("salir", [this] { hover_.overCornerScrew(); });
    onPointerMove("salida", [this] { hover_.overAjarDoor(); });
    onPointerMove("salida1", [this] { hover_.overOpenDoor(); });
    onPointerMove("limpiatodo", [this] { hover_.overClearScreen(); });
    onPointerMove("ponefoto", [this] { hover_.overShowPhotographs(); });
    onPointerMove("zonanorte", [this] { hover_.overNorthZone(); });
    onPointerMove("zonasur", [this] { hover_.overSouthZone(); });
    for (std::size_t i = 0; i < forecast::kClouds.size(); ++i) {
        onPointerMove(forecast::kClouds[i].photograph, [this, i] { hover_.overCloud(i); });
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::start() {
    native_ = services_.createWindow(model_, *this);
    native_->moveTo(centredOnScreen(services_.screenSize(), native_->outerSize()));
    native_->show();
}

void MainWindow::onClick(std::string_view control, std::function<void()> handler) {
    clickHandlers_[model_.id(control).index] = std::move(handler);
}

void MainWindow::onPointerMove(std::string_view control, std::function<void()> handler) {
    moveHandlers_[model_.id(control).index] = std::move(handler);
}

void MainWindow::onPointerMoveOverWindow(std::function<void()> handler) {
    windowMoveHandler_ = std::move(handler);
}

void MainWindow::dispatch(const std::vector<std::function<void()>>& handlers,
                          const std::function<void()>& overWindow, platform::Point p) {
    if (ended_) {
        return;
    }
    const auto target = model_.hitTest(p);
    const std::function<void()>& handler = target ? handlers[target->index] : overWindow;
    if (handler) {
        handler();
    }
}

void MainWindow::pointerMoved(platform::Point p) {
    dispatch(moveHandlers_, windowMoveHandler_, p);
}

void MainWindow::clicked(platform::Point p) {
    dispatch(clickHandlers_, nullptr, p);
}

void MainWindow::keyPressed(int code) {
    if (!ended_ && code == platform::kKeyEscape) {
        end();
    }
}

void MainWindow::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    services_.quit();
}

}  // namespace nefelio::main_window
