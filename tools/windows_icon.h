#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes the images as one Windows icon file, each image as a PNG entry, as
// Windows reads them since Vista and Wine does too. Sizes from 1 to 256.
bool writeWindowsIcon(const QString& file, const QList<QImage>& images);
