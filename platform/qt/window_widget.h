// One toolkit widget per window: paints the window model back to front and
// forwards pointer moves, clicks and key codes to the window's handlers. While
// assistive technology runs, it also tells it what each event changed.
#pragma once

#include <QWidget>
#include <optional>

#include "platform/accessibility.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::platform::qt {

class WindowAccessible;

class WindowWidget : public QWidget {
  public:
    WindowWidget(Window& model, WindowEvents& events);
    ~WindowWidget() override;

    const Window& model() const { return model_; }

    // Where the model's inside starts within the widget, in pixels: the thin border
    // of a window without a title bar is painted by the widget itself.
    int insideOffset() const { return border_; }

    // From now on the widget neither paints the model nor reports events: the
    // program is ending, or the widget's owner has let it go.
    void detach() { detached_ = true; }

    // The control a pointer event at `pos` (widget pixels) goes to; none for the window.
    std::optional<ControlId> controlAt(QPointF pos) const;

    // What assistive technology learns of the window; null once detached.
    const WindowAccessibility* accessibility() const {
        return detached_ ? nullptr : events_.accessibility();
    }
    // Assistive technology pressed `control`: the window's handlers do what a click
    // on it does, and the widget repaints and reports as after a click.
    void press(ControlId control);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move focus among the model's controls, not among widgets.
    bool focusNextPrevChild(bool) override { return false; }
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Point toTwips(QPointF pos) const;
    // Hands one event to the window's handlers; while assistive technology runs,
    // compares what it sees before and after and announces the difference. A press
    // from assistive technology that comes while a handler runs (the clear-screen
    // sound waits for its end) is handled once that handler is done, like input.
    template <typename Event>
    void deliver(Event&& event);
    // Tells assistive technology which control has keyboard focus.
    void announceFocus();
    void updateCursor(QPointF pos);
    // Schedules a repaint of what the last handler changed, and nothing else.
    void repaintDamage();
    void afterEvent(QPointF pos);

    Window& model_;
    WindowEvents& events_;
    int border_ = 0;
    bool detached_ = false;
    // The toolkit's interface for this widget, once assistive technology asked for it.
    friend class WindowAccessible;
    WindowAccessible* accessible_ = nullptr;
};

}  // namespace nefelio::platform::qt
