#pragma once

#include <QGroupBox>

// A captioned frame; its children are placed from its top-left corner.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setTitle(caption); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
