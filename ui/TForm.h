#pragma once

#include <QTimer>
#include <QWidget>

// A top-level window of fixed size with a system menu, minimise and close, and
// no maximise; it opens centred on its screen.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);

    void setClientSize(int width, int height);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen(const QMargins& frame);
    void centreOnceFramed();

    bool placed_ = false;
    QTimer frameWatch_;
    int frameChecksLeft_ = 0;
};
