// Draws the program's pictures: the window icon in six sizes, the banner of
// the main window and the background of the About window, the last two for
// plain screens and for screens scaled by 1.5 and 2 ("banner@2x.png"). The
// drawings are made in the pixels of a plain screen; a scaled version is
// the same drawing done again at the finer grain. The PNG files it
// writes are committed under ui/widgets/images/ and shipped as resources; run it
// again after changing a drawing:
//
//     tallimo_make_pictures <folder>      (the build's target tallimo_pictures
//                                          writes into ui/widgets/images/)

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include "tools/tool_support.h"
#include "ui/widgets/app_font.h"

namespace {

// The program's colours: olive and khaki with a gold coin. The panel and
// text colours are those of the About window's text box.
const QColor kOliveDarkest(35, 39, 26);
const QColor kOliveDark(60, 66, 48);
const QColor kOlive(108, 115, 84);
const QColor kOliveLight(150, 156, 118);
const QColor kKhaki(202, 200, 171);
const QColor kKhakiLine(168, 165, 134);
const QColor kKhakiLight(236, 234, 216);
const QColor kGoldLight(247, 222, 140);
const QColor kGold(222, 174, 62);
const QColor kGoldDark(150, 108, 26);
const QColor kBannerGround(230, 230, 230);

// The About window's fixed places, in pixels.
constexpr int kAboutWidth = 200;
constexpr int kAboutHeight = 320;
const QRect kPanel(4, 190, 192, 126);  // flat, under the text box at 8..142 x 202..292
constexpr int kEdgeRows = 7;           // the dark edge along the top
constexpr int kCloseMarkLeft = 194;    // the x at columns 194..198, rows 1..5
constexpr int kCloseMarkTop = 1;
constexpr int kCloseMarkSize = 5;

QString titleFamily()
{
    // A geometric face for the name where one is installed, else Tahoma.
    const QString gothic = QStringLiteral("URW Gothic");
    return QFontDatabase::hasFamily(gothic) ? gothic : QStringLiteral("Tahoma");
}

QFont pixelFont(const QString& family, int pixels, int weight, qreal spacing = 0.0)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    if (spacing != 0.0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

// The emblem: an olive tile holding a gold coin stamped with a "T". Drawn
// to fill `box`; small sizes get a thicker stamp so that it stays legible.
void drawEmblem(QPainter& painter, const QRectF& box)
{
    const qreal size = box.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF tile = box.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = size * 0.2;
    QLinearGradient tileFill(tile.topLeft(), tile.bottomLeft());
    tileFill.setColorAt(0.0, kOliveLight);
    tileFill.setColorAt(1.0, kOliveDark);
    painter.setPen(QPen(kOliveDarkest, size >= 32 ? size / 32.0 : 1.0));
    painter.setBrush(tileFill);
    painter.drawRoundedRect(tile, radius, radius);

    const QPointF centre = box.center();
    const qreal coinRadius = size * (size <= 16 ? 0.36 : 0.33);
    QRadialGradient coinFill(centre - QPointF(coinRadius * 0.35, coinRadius * 0.4), coinRadius * 1.4);
    coinFill.setColorAt(0.0, kGoldLight);
    coinFill.setColorAt(0.6, kGold);
    coinFill.setColorAt(1.0, kGoldDark);
    painter.setPen(QPen(kGoldDark, qMax(1.0, size / 24.0)));
    painter.setBrush(coinFill);
    painter.drawEllipse(centre, coinRadius, coinRadius);

    if (size >= 32) {
        // The inner ring of the coin's rim.
        painter.setPen(QPen(QColor(kGoldDark.red(), kGoldDark.green(), kGoldDark.blue(), 150),
                            size / 64.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, coinRadius * 0.8, coinRadius * 0.8);
    }

    // The stamp: a "T" of two bars.
    const qreal bar = size <= 16 ? 2.0 : size * 0.085;
    const qreal armWidth = coinRadius * (size <= 16 ? 1.1 : 0.95);
    const qreal stemHeight = coinRadius * (size <= 16 ? 1.1 : 0.95);
    const QPointF top = centre - QPointF(0.0, stemHeight / 2.0);
    QPainterPath stamp;
    stamp.addRect(QRectF(top.x() - armWidth / 2.0, top.y(), armWidth, bar));
    stamp.addRect(QRectF(centre.x() - bar / 2.0, top.y(), bar, stemHeight));
    stamp.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOliveDark);
    painter.drawPath(stamp.simplified());

    painter.restore();
}

// Four bars rising to the right from `base` (bottom-left), the last in gold:
// pay that grows. Each bar is 8 pixels wide, 3 apart.
void drawRisingBars(QPainter& painter, QPointF base, const QColor& light, const QColor& dark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const qreal height = 9 + i * 7;
        const QRectF bar(base.x() + i * 11, base.y() - height, 8, height);
        QLinearGradient fill(bar.topLeft(), bar.topRight());
        fill.setColorAt(0.0, i == 3 ? kGold : light);
        fill.setColorAt(1.0, i == 3 ? kGoldDark : dark);
        painter.setBrush(fill);
        painter.drawRoundedRect(bar, 1.5, 1.5);
    }
    painter.restore();
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawEmblem(painter, QRectF(0, 0, size, size));
    return image;
}

// An image for a picture of `size` pixels at `ratio` device pixels each.
QImage deviceImage(QSize size, qreal ratio)
{
    return QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
}

QImage drawBanner(qreal ratio)
{
    QImage image = deviceImage(QSize(255, 46), ratio);
    image.fill(kBannerGround);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    drawEmblem(painter, QRectF(4, 3, 38, 38));

    painter.setPen(kOliveDark);
    painter.setFont(pixelFont(titleFamily(), 27, QFont::DemiBold));
    painter.drawText(QPointF(50, 26), QStringLiteral("Tallimo"));

    painter.setPen(kOlive);
    painter.setFont(pixelFont(QStringLiteral("Tahoma"), 9, QFont::Bold, 1.6));
    painter.drawText(QPointF(51, 39), QStringLiteral("SALARY CALCULATOR"));

    drawRisingBars(painter, QPointF(205, 39), kOliveLight, kOlive);
    painter.setPen(QPen(kKhakiLine, 1.0));
    painter.drawLine(QPointF(201, 40.5), QPointF(252, 40.5));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// The outline that QPainter::drawRect gives `rect` with a pen one pixel wide
// on a plain screen (right and bottom lines one pixel outside the rect's
// last ones), drawn as whole pixels at any scale.
void outlinePixels(QPainter& painter, const QRect& rect, const QColor& colour)
{
    const int l = rect.x();
    const int t = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    painter.fillRect(QRect(l, t, w + 1, 1), colour);
    painter.fillRect(QRect(l, t + h, w + 1, 1), colour);
    painter.fillRect(QRect(l, t, 1, h + 1), colour);
    painter.fillRect(QRect(l + w, t, 1, h + 1), colour);
}

// The x of the close mark: on a plain screen pixel by pixel, on a scaled
// one as two strokes one pixel wide through the same pixels' centres.
void drawCloseMark(QPainter& painter, qreal ratio)
{
    if (ratio == 1.0) {
        for (int i = 0; i < kCloseMarkSize; ++i) {
            painter.fillRect(QRect(kCloseMarkLeft + i, kCloseMarkTop + i, 1, 1), kKhakiLight);
            painter.fillRect(QRect(kCloseMarkLeft + kCloseMarkSize - 1 - i, kCloseMarkTop + i, 1, 1),
                             kKhakiLight);
        }
        return;
    }
    const qreal first = 0.5;
    const qreal last = kCloseMarkSize - 0.5;
    const QPointF corner(kCloseMarkLeft, kCloseMarkTop);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kKhakiLight, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(corner + QPointF(first, first), corner + QPointF(last, last));
    painter.drawLine(corner + QPointF(last, first), corner + QPointF(first, last));
    painter.restore();
}

QImage drawAboutBackground(qreal ratio)
{
    QImage image = deviceImage(QSize(kAboutWidth, kAboutHeight), ratio);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, 0, kAboutHeight);
    ground.setColorAt(0.0, kOliveDark);
    ground.setColorAt(0.55, kOlive);
    ground.setColorAt(1.0, kOliveLight);
    painter.fillRect(QRect(0, 0, kAboutWidth, kAboutHeight), ground);

    // A soft light behind the emblem.
    QRadialGradient glow(QPointF(100, 62), 80);
    glow.setColorAt(0.0, QColor(255, 255, 230, 60));
    glow.setColorAt(1.0, QColor(255, 255, 230, 0));
    painter.fillRect(QRect(0, kEdgeRows, kAboutWidth, 180), glow);

    drawEmblem(painter, QRectF(64, 26, 72, 72));

    painter.setPen(kKhakiLight);
    painter.setFont(pixelFont(titleFamily(), 30, QFont::DemiBold));
    painter.drawText(QRectF(0, 104, kAboutWidth, 36), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Tallimo"));
    painter.setPen(kKhaki);
    painter.setFont(pixelFont(QStringLiteral("Tahoma"), 9, QFont::Bold, 1.6));
    painter.drawText(QRectF(0, 140, kAboutWidth, 14), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("SALARY CALCULATOR"));

    painter.setPen(QPen(kGold, 1.0));
    painter.drawLine(QPointF(60, 166.5), QPointF(140, 166.5));
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The panel under the text box: one flat colour inside a fine frame.
    outlinePixels(painter, kPanel.adjusted(-1, -1, 0, 0), kKhakiLine);
    painter.fillRect(kPanel, kKhaki);
    // The bars of the banner again, beside the text box.
    drawRisingBars(painter, QPointF(150, 268), kKhakiLine, kOliveLight);

    // The dark edge along the top and the window's outline.
    painter.fillRect(QRect(0, 0, kAboutWidth, kEdgeRows), kOliveDarkest);
    outlinePixels(painter, QRect(0, 0, kAboutWidth, kAboutHeight).adjusted(0, 0, -1, -1), kOliveDarkest);

    drawCloseMark(painter, ratio);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!tallimo::tools::startPictureTool(argc, "usage: tallimo_make_pictures <folder>\n")) {
        return 2;
    }
    QGuiApplication app(argc, argv);
    tallimo::AppFont::registerTahoma();
    const QString folder = QString::fromLocal8Bit(argv[1]);

    using tallimo::tools::savePng;
    bool saved = true;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        saved = savePng(drawIcon(size), folder, QStringLiteral("icon-%1.png").arg(size)) && saved;
    }
    // The versions as the program looks them up beside the plain ones.
    const struct {
        qreal ratio;
        const char* suffix;
    } versions[] = {{1.0, ""}, {1.5, "@1.5x"}, {2.0, "@2x"}};
    for (const auto& version : versions) {
        const QString suffix = QString::fromLatin1(version.suffix);
        saved = savePng(drawBanner(version.ratio), folder, QStringLiteral("banner%1.png").arg(suffix)) && saved;
        saved = savePng(drawAboutBackground(version.ratio), folder,
                        QStringLiteral("about%1.png").arg(suffix)) &&
                saved;
    }
    return saved ? 0 : 1;
}
