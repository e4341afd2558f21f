#pragma once

#include <QWidget>

// A top-level window of fixed size with a system menu, minimise and close, and
// no maximise; it opens centred on its screen.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);

    void setClientSize(int width, int height);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void centreOnScreen();

    bool placed_ = false;
    bool framed_ = false;
};
