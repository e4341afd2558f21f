#pragma once

#include <QWidget>
#include <memory>

#include "frame_watch.h"

// A top-level window of fixed size with a system menu, minimise and close, and
// no maximise; it opens centred on its screen, or, larger than the screen's
// work area, with its title bar and close button on it.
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

    bool placed_ = false;
    std::unique_ptr<vorl::ui::FrameWatch> frameWatch_;
};
