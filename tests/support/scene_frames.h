#pragma once
// Reads the desktop's scene corner out of a picture of the desktop and
// tells which frame of the program's scene video it shows, if any: the
// tools that draw the desktop are checked to show the video rather than the
// still picture behind it.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>
#include <limits>
#include <string>

#include "desktop/pages/scene_panel.h"
#include "platform/media/avi_reader.h"

namespace vxtest {

// Where the scene video shows in a picture of the whole desktop, from the
// desktop's layout; empty when the layout lacks it.
inline QRect SceneVideoBounds()
{
    QRect corner;
    QRect video;
    for (const TControlSpec& row : TScenePanel::Layout()) {
        const std::string name = row.name;
        if (name == "Con_scene")
            corner = QRect(row.left, row.top, row.width, row.height);
        if (name == "Panel1")
            video = QRect(row.left, row.top, row.width, row.height);
    }
    return corner.isNull() || video.isNull() ? QRect() : video.translated(corner.topLeft());
}

// The video's frame as the scene panel paints it, scaled to the panel.
inline QImage SceneVideoFrame(const TAviVideo& video, int frame, QSize size)
{
    QImage shown(size, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.rect(), DecodeAviFrame(video.frames.at(size_t(frame))));
    return shown;
}

// The mean difference of two pictures of one size, over their colour
// channels: 0 for the same picture, up to 255.
inline double MeanColourDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * left.width() * left.height());
}

// The frame among first .. last the corner is closest to, and how close.
struct TNearestSceneFrame {
    int frame = -1;
    double difference = std::numeric_limits<double>::max();
};

inline TNearestSceneFrame NearestSceneFrame(const QImage& corner, const TAviVideo& video, int first,
                                            int last)
{
    TNearestSceneFrame nearest;
    for (int frame = first; frame <= last; ++frame) {
        const double difference =
            MeanColourDifference(corner, SceneVideoFrame(video, frame, corner.size()));
        if (difference < nearest.difference)
            nearest = {frame, difference};
    }
    return nearest;
}

} // namespace vxtest
