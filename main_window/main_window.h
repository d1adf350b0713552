// The main window `menu`: its model, the routing of its events to handlers by
// control name (clicks to the selection workflow, pointer moves to the hover
// feedback), start-up (centred on the screen) and the ways out.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "forecast/selection_workflow.h"
#include "main_window/hover_feedback.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::main_window {

class MainWindow : public platform::WindowEvents {
  public:
    // Builds the window's model in its initial state and binds the handlers. Throws
    // std::invalid_argument if a handler names a control the window lacks.
    explicit MainWindow(platform::Services& services);
    ~MainWindow() override;

    // Creates the native window, centres it on the screen and shows it.
    void start();

    platform::Window& model() { return model_; }
    const platform::Window& model() const { return model_; }
    platform::NativeWindow* native() { return native_.get(); }

    // Binds a handler to clicks (or pointer moves) over the named control. A
    // control has at most one handler per event.
    void onClick(std::string_view control, std::function<void()> handler);
    void onPointerMove(std::string_view control, std::function<void()> handler);
    // Binds a handler to pointer moves over the bare window.
    void onPointerMoveOverWindow(std::function<void()> handler);

    void pointerMoved(platform::Point p) override;
    void clicked(platform::Point p) override;
    void keyPressed(int code) override;

    // Ends the program; no handler runs after this.
    void end();

  private:
    void bindClicks();
    void bindPointerMoves();
    void dispatch(const std::vector<std::function<void()>>& handlers,
                  const std::function<void()>& overWindow, platform::Point p);

    platform::Services& services_;
    platform::Window model_;
    forecast::SelectionWorkflow workflow_;
    HoverFeedback hover_;
    std::unique_ptr<platform::NativeWindow> native_;
    std::vector<std::function<void()>> clickHandlers_;
    std::vector<std::function<void()>> moveHandlers_;
    std::function<void()> windowMoveHandler_;
    bool ended_ = false;
};

}  // namespace nefelio::main_window
