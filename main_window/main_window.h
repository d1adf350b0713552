// The main window `menu`: its model, the routing of its events to handlers (clicks
// to the selection workflow, pointer moves to the hover feedback), start-up (centred
// on the screen) and the ways out.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "help_window/help_window.h"
#include "main_window/hover_feedback.h"
#include "main_window/main_window_controls.h"
#include "main_window/selection_workflow.h"
#include "platform/accessibility.h"
#include "platform/event_router.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::main_window {

class MainWindow : public platform::WindowEvents {
  public:
    // Builds the window's model in its initial state and binds the handlers. Throws
    // std::invalid_argument if the handlers name a control the window lacks.
    explicit MainWindow(platform::Services& services);
    ~MainWindow() override;

    // Creates the native window, centres it on the screen and shows it.
    void start();

    platform::Window& model() { return model_; }
    const platform::Window& model() const { return model_; }
    platform::NativeWindow* native() { return native_.get(); }

    // The help window once a click on the help link has created it, else null.
    help_window::HelpWindow* help() { return help_.get(); }
    const help_window::HelpWindow* help() const { return help_.get(); }

    // The handlers of clicks and pointer moves.
    platform::EventRouter& events() { return router_; }

    void pointerMoved(platform::Point p) override;
    void pointerPressed(platform::Point p) override;
    void pointerReleased(platform::Point p) override;
    void keyPressed(int code) override;
    void pressed(platform::ControlId control) override;
    const platform::WindowAccessibility* accessibility() const override { return &accessibility_; }
    // The desktop asked the window to close: the program ends as with Esc, since
    // nothing is kept and a refusal would only make it look hung.
    void closedByUser() override { end(); }

    // Ends the program; no handler runs after this.
    void end();

  private:
    // Shows the help window, creating it on the first request and after its title
    // bar has closed it; a visible one comes to the front.
    void openHelp();
    // The help window went: keyboard focus comes back to the link that opened it.
    void returnFromHelp();
    void bindClicks();
    void bindPointerMoves();

    platform::Services& services_;
    platform::Window model_;
    MainWindowControls controls_;
    SelectionWorkflow workflow_;
    HoverFeedback hover_;
    std::unique_ptr<platform::NativeWindow> native_;
    platform::EventRouter router_;
    platform::WindowAccessibility accessibility_;
    std::unique_ptr<help_window::HelpWindow> help_;
    bool ended_ = false;
};

}  // namespace nefelio::main_window
