#pragma once
// The one look of every generated picture: a dark desktop of night blues,
// light type in the Liberation fonts, a teal accent and an amber highlight.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace vxassets {

namespace colours {
inline const QColor kNight{14, 20, 32};
inline const QColor kDusk{30, 42, 66};
inline const QColor kSlate{58, 72, 98};
inline const QColor kAccent{64, 176, 206};
inline const QColor kAmber{242, 178, 58};
inline const QColor kText{232, 238, 245};
inline const QColor kMuted{146, 158, 178};
} // namespace colours

// A picture filled with a vertical gradient (night blue by default).
QImage NewPicture(int width, int height, QColor top = colours::kDusk,
                  QColor bottom = colours::kNight);

void FillVerticalGradient(QPainter& painter, const QRect& area, QColor top, QColor bottom);

// Liberation Sans (or Serif/Mono by family) at a pixel size.
QFont StyleFont(int pixelSize, bool bold = true, const QString& family = "Liberation Sans");

// Text centred in an area, shrunk until it fits on one line.
void DrawFittedText(QPainter& painter, const QRect& area, const QString& text, int pixelSize,
                    QColor colour, bool bold = true);

// A faint grid of lines, the recurring texture of the backgrounds.
void DrawGrid(QPainter& painter, const QRect& area, int step, QColor colour);

// A painter with antialiasing on for shapes and text.
void PrepareHighQuality(QPainter& painter);

} // namespace vxassets
