/*
 * Records what a QPainter draws instead of rendering it, so a test can read the drawing back.
 * RecordingDevice hands out its single RecordingEngine. The painter reports pen, brush and
 * transform changes through updateState. Each later rectangle or path is stored already mapped to
 * device coordinates, with the brush or pen current at that moment, while text items keep only
 * their text. Lines, polygons and pixmaps are accepted and dropped, and the device describes
 * itself as a 96 dpi, 32-bit surface of the given pixel size.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <vector>

namespace tallimo::test {

// A paint device that keeps what is drawn on it, in device coordinates:
// the rectangles with their brushes, the paths with their pens and the
// texts, so that a test reads back what a painter drew.
class RecordingEngine : public QPaintEngine {
public:
    struct Rect {
        QRectF rect;
        QBrush brush;
    };
    struct Path {
        QPainterPath path;
        QPen pen;
    };

    // Claiming every feature keeps the painter from emulating shapes itself, so rectangles and
    // paths arrive here as drawn.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only state the painter marks dirty is copied, so the stored transform, brush and pen carry
    // over until the next change.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyPen)
            pen_ = state.pen();
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            this->rects.push_back({transform_.mapRect(rects[i]), brush_});
    }
    void drawPath(const QPainterPath& path) override { paths.push_back({transform_.map(path), pen_}); }
    void drawLines(const QLineF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.push_back(item.text()); }

    std::vector<Rect> rects;
    std::vector<Path> paths;
    QStringList texts;

private:
    QTransform transform_;
    QBrush brush_;
    QPen pen_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height) : width_(width), height_(height) {}
    QPaintEngine* paintEngine() const override { return &engine; }

    // Mutable because paintEngine() is const yet hands out this engine for the painter to write
    // through.
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        // Millimetres follow from 96 dpi at 25.4 mm an inch in integer steps: 800 pixels give 800
        // * 254 / 960 = 211.
        case PdmWidthMM: return width_ * 254 / 960;
        case PdmHeightMM: return height_ * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int width_;
    int height_;
};

} // namespace tallimo::test
