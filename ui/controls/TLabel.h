#pragma once

#include <QLabel>
#include <QString>

// A caption drawn on its parent's surface that sizes itself to its text.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
};
