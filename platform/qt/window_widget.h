// One toolkit widget per window: paints the window model back to front and
// forwards pointer moves, clicks and key codes to the window's handlers.
#pragma once

#include <QWidget>
#include <optional>

#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::platform::qt {

class WindowWidget : public QWidget {
  public:
    WindowWidget(Window& model, WindowEvents& events);

    // Where the model's inside starts within the widget, in pixels: the thin border
    // of a window without a title bar is painted by the widget itself.
    int insideOffset() const { return border_; }

    // From now on the widget neither paints the model nor reports events: the
    // program is ending, or the widget's owner has let it go.
    void detach() { detached_ = true; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Point toTwips(QPointF pos) const;
    // The control a pointer event at `pos` (widget pixels) goes to; none for the window.
    std::optional<ControlId> targetAt(QPointF pos) const;
    void updateCursor(QPointF pos);
    // Schedules a repaint of what the last handler changed, and nothing else.
    void repaintDamage();
    void afterEvent(QPointF pos);

    Window& model_;
    WindowEvents& events_;
    int border_ = 0;
    // Whether the left button went down over this window, and over what.
    bool pressed_ = false;
    std::optional<ControlId> pressedTarget_;
    bool detached_ = false;
};

}  // namespace nefelio::platform::qt
