#pragma once

#include <QWidget>
#include <memory>

#include "frame_watch.h"

// A top-level window of fixed size with a system menu, minimise and close, and
// no maximise; it opens centred on its screen, or, larger than the screen's
// work area, with its title bar and close button on it. Where the window
// system leaves the title bar to the window, the window draws its own above
// the client area; the client area and the controls on it stay as they are.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    void setClientSize(int width, int height);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint placedClientPosition(const QMargins& frame) const;
    void placeOnceFramed();
    void mountTitleBar();
    int titleBarHeight() const;

    QSize clientSize_;
    QWidget* titleBar_ = nullptr;
    bool placed_ = false;
    std::unique_ptr<vorl::ui::FrameWatch> frameWatch_;
};
