// SPDX-License-Identifier: MIT
#include "qt/QtTextShaping.h"

#include <algorithm>
#include <list>
#include <unordered_map>
#include <utility>

#include <QTextLayout>

#include "qt/QtConvert.h"

namespace vcl::qt {

namespace {

// The texts shaped last, for every face: the calendars of a window draw the same few dozen
// texts in one or two fonts, over and over. Bounded; the least recently used goes.
class QtShapedTexts {
public:
    // One cache for the whole process, built on first use and shared by every QtTextFace, so faces
    // made for the same font reuse each other's shapes.
    static QtShapedTexts& Instance() {
        static QtShapedTexts texts;
        return texts;
    }

    // Valid until the next call.
    const QtShapedText& Get(const String& faceKey, const QFont& font, const String& text) {
        // The key joins the face key and the text with a newline between them, so one text shaped
        // in two faces is kept twice.
        String key = faceKey;
        key += '\n';
        key += text;
        if (auto it = FIndex.find(key); it != FIndex.end()) {
            // A hit moves its node to the front without copying it, so the list keeps its most
            // recent use first.
            FOrder.splice(FOrder.begin(), FOrder, it->second);
            return it->second->second;
        }
        // At capacity the back entry is the least recently used; its map entry goes first because
        // erase reads the key from that list node, which pop_back then frees.
        if (FIndex.size() == Capacity) {
            FIndex.erase(FOrder.back().first);
            FOrder.pop_back();
        }
        FOrder.emplace_front(key, Shape(font, ToQString(text)));
        FIndex.emplace(std::move(key), FOrder.begin());
        return FOrder.front().second;
    }

private:
    static constexpr std::size_t Capacity = 1024;

    // Lays the text out as one unwrapped left-to-right line; an empty text gives no runs, zero
    // width and an empty Ink.
    static QtShapedText Shape(const QFont& font, const QString& text) {
        QtShapedText shaped;
        if (text.isEmpty()) return shaped;
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal ascent = line.ascent();
        QRectF ink;
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            // Line positions are measured from the line's top; subtracting the ascent makes them
            // relative to the baseline.
            for (QPointF& p : positions) p.ry() -= ascent;
            run.setPositions(positions);
            ink |= run.boundingRect();
            shaped.Runs.push_back(std::move(run));
        }
        // An advance of 37.5 pixels, for example, gives a width of 38.
        shaped.Width = qRound(line.horizontalAdvance());
        shaped.Ink = ink.toAlignedRect().adjusted(-1, -1, 1, 1);
        return shaped;
    }

    std::list<std::pair<String, QtShapedText>> FOrder;  // most recent first
    std::unordered_map<String, std::list<std::pair<String, QtShapedText>>::iterator> FIndex;
};

}  // namespace

QtTextFace::QtTextFace(const TFont& font)
    : FFont(ToQFont(font)), FKey(FromQString(FFont.key())), FMetrics(FFont) {}

bool QtTextFace::Plain(const String& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }) &&
           text.find("\xE2\x80\xA8") == String::npos && text.find("\xE2\x80\xA9") == String::npos;
}

const QtShapedText& QtTextFace::Shaped(const String& text) const {
    return QtShapedTexts::Instance().Get(FKey, FFont, text);
}

int QtTextFace::TextWidth(const String& text) const {
    // Texts that are not plain are never cached: they are measured as drawText would place them.
    if (!Plain(text)) return FMetrics.horizontalAdvance(ToQString(text));
    return Shaped(text).Width;
}

std::unique_ptr<TTextFace> QtTextShaping::Face(const TFont& font) {
    return std::make_unique<QtTextFace>(font);
}

}  // namespace vcl::qt
