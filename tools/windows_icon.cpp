/*
 * Builds a Windows icon file in memory and writes it in one go: a header, one fixed-size entry per
 * image, then the images as PNG data. Encoding comes first because each entry states the size and
 * position of its data.
 */
#include "windows_icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;

void appendLittleEndian16(QByteArray& bytes, quint16 value) {
    const quint16 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value) {
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// A side of 256 is written as 0: the field is one byte.
char sideByte(int side) {
    return static_cast<char>(side == 256 ? 0 : side);
}

}  // namespace

bool writeWindowsIcon(const QString& file, const QList<QImage>& images) {
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        // Checked before anything is written: a side must fit sideByte's single byte, where 0
        // already means 256.
        if (image.width() < 1 || image.width() > 256 || image.height() < 1 || image.height() > 256) {
            return false;
        }
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
            return false;
        }
        pngs.append(png);
    }

    QByteArray bytes;
    appendLittleEndian16(bytes, 0);  // reserved
    appendLittleEndian16(bytes, 1);  // an icon, not a cursor
    appendLittleEndian16(bytes, static_cast<quint16>(images.size()));
    // Data starts after the header and all entries: with 8 images, at 6 + 16 * 8 = 134.
    quint32 offset = kDirectorySize + kEntrySize * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        bytes.append(sideByte(images[i].width()));
        bytes.append(sideByte(images[i].height()));
        bytes.append(char(0));           // no palette
        bytes.append(char(0));           // reserved
        appendLittleEndian16(bytes, 1);  // colour planes
        appendLittleEndian16(bytes, 32);
        appendLittleEndian32(bytes, static_cast<quint32>(pngs[i].size()));
        appendLittleEndian32(bytes, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    // Must follow the order of the entries, since their offsets were summed that way.
    for (const QByteArray& png : pngs) {
        bytes.append(png);
    }

    QFile out(file);
    // A short write or a failed flush also counts as failure.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}
