/*
 * Lays out the .jpg, .bmp and .gif files found below a folder on one PNG, eight to a row.
 * PicturesBelow gathers their relative paths in sorted order; WriteContactSheet sizes the sheet
 * from their count, reads each file in turn and hands it to DrawCell, or notes in the cell that it
 * could not be read. The PNG is saved only after the last cell is drawn.
 */
#include "contact_sheet.h"

#include <QImageReader>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "picture_style.h"

namespace vxassets {
namespace {

constexpr int kCellWidth = 220;
constexpr int kCellHeight = 170;
constexpr int kPictureHeight = 146;
constexpr int kColumns = 8;

bool IsPicture(const std::filesystem::path& path)
{
    // The match is case-sensitive, and .png is not in the list, so a sheet saved below the folder
    // with that ending stays out of the next one.
    const std::string extension = path.extension().string();
    return extension == ".jpg" || extension == ".bmp" || extension == ".gif";
}

std::vector<std::filesystem::path> PicturesBelow(const std::filesystem::path& programDir)
{
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programDir))
        if (entry.is_regular_file() && IsPicture(entry.path()))
            pictures.push_back(std::filesystem::relative(entry.path(), programDir));
    // Directory order is unspecified; sorting keeps the layout the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

void DrawCell(QPainter& painter, const QRect& cell, const QImage& picture, const QString& label)
{
    const QRect pictureArea(cell.left() + 4, cell.top() + 4, cell.width() - 8, kPictureHeight - 8);
    const QImage scaled = picture.scaled(pictureArea.size(), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
    // Centres the picture: one of 600 by 600 shrinks to 138 by 138 in the 212 by 138 area and
    // moves 37 to the right.
    const QPoint at(pictureArea.left() + (pictureArea.width() - scaled.width()) / 2,
                    pictureArea.top() + (pictureArea.height() - scaled.height()) / 2);
    painter.drawImage(at, scaled);
    painter.setPen(QColor(90, 100, 120));
    // The frame runs just outside the picture and covers none of it.
    painter.drawRect(QRect(at, scaled.size()).adjusted(-1, -1, 0, 0));
    painter.setFont(StyleFont(11, false));
    painter.setPen(colours::kText);
    painter.drawText(QRect(cell.left(), cell.top() + kPictureHeight, cell.width(), 20),
                     Qt::AlignCenter, label);
}

} // namespace

int WriteContactSheet(const std::filesystem::path& programDir, const std::filesystem::path& png)
{
    const std::vector<std::filesystem::path> pictures = PicturesBelow(programDir);
    // Rounds up: 17 pictures take (17 + 7) / 8 = 3 rows. An empty folder still gets one row, as an
    // image of height 0 could not be saved.
    const int rows = std::max<int>(1, (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter painter(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i) {
        QImageReader reader(QString::fromStdString((programDir / pictures[i]).string()));
        const QImage picture = reader.read();
        const QRect cell(static_cast<int>(i % kColumns) * kCellWidth,
                         static_cast<int>(i / kColumns) * kCellHeight, kCellWidth, kCellHeight);
        const QString label = QString::fromStdString(pictures[i].generic_string());
        if (picture.isNull())
            painter.drawText(cell, Qt::AlignCenter, "unreadable: " + label);
        else
            DrawCell(painter, cell, picture, label);
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(png.string()), "PNG"))
        throw std::runtime_error("cannot write " + png.string());
    // Unreadable files are counted too.
    return static_cast<int>(pictures.size());
}

} // namespace vxassets
