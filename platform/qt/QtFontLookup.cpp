// SPDX-License-Identifier: MIT
#include "qt/QtFontLookup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSet>

#include "qt/QtConvert.h"

namespace vcl::qt {

bool QtFontLookup::Installed(const String& family) {
    // Listed once per process: listing walks the whole font database, and a program does not
    // install fonts while it runs.
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& f : QFontDatabase::families()) names.insert(f.toCaseFolded());
        return names;
    }();
    return installed.contains(ToQString(family).toCaseFolded());
}

int QtFontLookup::TextWidth(const String& family, int pixelSize, const String& text) {
    // Asked for as ToQFont asks for a plain font, so that the face chosen is loaded once
    // for measuring and drawing.
    QFont probe(ToQString(family));
    probe.setStyleHint(QFont::SansSerif);
    probe.setPixelSize(pixelSize);
    return QFontMetrics(probe).horizontalAdvance(ToQString(text));
}

QtFontLookup& Fonts() {
    static QtFontLookup fonts;
    return fonts;
}

}  // namespace vcl::qt
