// A picture of every platform the game can show, its name written on it:
// the platforms of the data set and the platforms of the future that the
// world generator adds, plus "null.jpg" for player-made ones. Names are used
// as they stand, so a name with a slash lands in a sub-folder, where the
// game's path lookup finds it.

#include <QPainterPath>
#include <fstream>
#include <set>
#include <stdexcept>

#include "asset_writers.h"
#include "engine/new_game/platform_setup.h"
#include "jpeg_encoder.h"
#include "model/text_helpers.h"
#include "picture_style.h"

namespace vxassets {
namespace {

constexpr int kPlatformPictureWidth = 200;
constexpr int kPlatformPictureHeight = 150;
constexpr QRect kDeviceArea(20, 12, 160, 96);
constexpr QRect kNameArea(6, 112, 188, 32);

enum class TDeviceKind { Computer = 0, Console = 1, Handheld = 2, Unknown = 3 };

void DrawComputer(QPainter& painter, QColor body)
{
    painter.setPen(QPen(body.darker(160), 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(50, 14, 100, 68), 6, 6);
    painter.setBrush(QColor(20, 60, 70));
    painter.drawRect(QRectF(60, 22, 80, 50));
    painter.setPen(QColor(120, 230, 150));
    painter.setFont(StyleFont(9, false, "Liberation Mono"));
    painter.drawText(QRectF(64, 26, 76, 40), Qt::AlignLeft | Qt::AlignTop, "READY.\n>_");
    painter.setPen(QPen(body.darker(160), 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(32, 88, 136, 16), 3, 3);
    for (int key = 0; key < 14; ++key)
        painter.fillRect(QRectF(38 + key * 9, 92, 6, 4), body.darker(140));
}

void DrawConsole(QPainter& painter, QColor body)
{
    painter.setPen(QPen(body.darker(170), 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(36, 30, 128, 40), 8, 8);
    painter.setBrush(body.darker(150));
    painter.drawRect(QRectF(70, 34, 60, 10)); // cartridge or disc slot
    painter.setBrush(colours::kAmber);
    painter.drawEllipse(QPointF(150, 58), 3, 3);
    // A pad on a cable.
    painter.setBrush(body.lighter(110));
    painter.drawRoundedRect(QRectF(66, 84, 68, 22), 10, 10);
    painter.setBrush(QColor(40, 44, 56));
    painter.drawRect(QRectF(76, 92, 12, 4));
    painter.drawRect(QRectF(80, 88, 4, 12));
    painter.setBrush(QColor(200, 70, 80));
    painter.drawEllipse(QPointF(116, 92), 3, 3);
    painter.drawEllipse(QPointF(124, 98), 3, 3);
    painter.setPen(QPen(body.darker(170), 2));
    painter.drawLine(QPointF(100, 84), QPointF(100, 70));
}

void DrawHandheld(QPainter& painter, QColor body)
{
    painter.setPen(QPen(body.darker(170), 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(70, 12, 60, 94), 8, 8);
    painter.setBrush(QColor(96, 130, 70));
    painter.drawRect(QRectF(78, 20, 44, 36));
    painter.setBrush(QColor(40, 44, 56));
    painter.drawRect(QRectF(80, 72, 12, 4));
    painter.drawRect(QRectF(84, 68, 4, 12));
    painter.setBrush(QColor(200, 70, 80));
    painter.drawEllipse(QPointF(112, 72), 4, 4);
    painter.drawEllipse(QPointF(120, 66), 4, 4);
}

void DrawUnknownDevice(QPainter& painter)
{
    painter.setPen(QPen(colours::kMuted, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(50, 20, 100, 76), 8, 8);
    DrawFittedText(painter, QRect(50, 20, 100, 76), "?", 48, colours::kMuted);
}

// The body colour follows the name, so neighbours in a list differ.
QColor BodyColour(const std::string& name)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return QColor::fromHsv(static_cast<int>(hash % 360), 40 + static_cast<int>(hash >> 9) % 60,
                           190 + static_cast<int>(hash >> 17) % 50);
}

QImage DrawPlatform(const std::string& name, TDeviceKind kind)
{
    QImage picture =
        NewPicture(kPlatformPictureWidth, kPlatformPictureHeight, colours::kSlate, colours::kNight);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    DrawGrid(painter, kDeviceArea, 16, QColor(48, 62, 88));
    const QColor body = BodyColour(name);
    switch (kind) {
    case TDeviceKind::Computer: DrawComputer(painter, body); break;
    case TDeviceKind::Console: DrawConsole(painter, body); break;
    case TDeviceKind::Handheld: DrawHandheld(painter, body); break;
    case TDeviceKind::Unknown: DrawUnknownDevice(painter); break;
    }
    painter.fillRect(QRect(0, 110, kPlatformPictureWidth, 40), QColor(8, 12, 20, 200));
    DrawFittedText(painter, kNameArea, QString::fromLatin1(name.c_str()), 17, colours::kText);
    return picture;
}

// The first field of every line of the platform release list.
std::vector<std::string> DataSetPlatformNames(const std::filesystem::path& dataDir)
{
    const std::filesystem::path path = dataDir / "platform_release.csv";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const std::string name = TrimChar(line.substr(0, line.find(';')), ' ');
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

} // namespace

void WritePlatformPictures(TAssetOutput& out)
{
    std::set<std::string> written;
    auto write = [&](const std::string& name, TDeviceKind kind) {
        if (written.insert(name).second)
            out.Write("gfx/platf/" + name + ".jpg", EncodeJpeg(DrawPlatform(name, kind)));
    };
    for (const std::string& name : DataSetPlatformNames(out.DataDir()))
        write(name, static_cast<TDeviceKind>(PlatformKindOf(name)));
    // The future's machines other than computers are consoles, though the
    // table stores them with the handheld code.
    for (const TFantasyPlatform& fantasy : FantasyPlatformTable)
        write(std::string(fantasy.Name),
              fantasy.Kind == 0 ? TDeviceKind::Computer : TDeviceKind::Console);
    out.Write("gfx/platf/null.jpg", EncodeJpeg(DrawPlatform("No picture", TDeviceKind::Unknown)));
}

} // namespace vxassets
