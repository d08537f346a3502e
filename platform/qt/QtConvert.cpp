// SPDX-License-Identifier: MIT
#include "qt/QtConvert.h"

#include <map>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>
#include <QSet>

namespace vcl::qt {

QRegion ToQRegion(const TRegion& region) {
    QRegion r;
    for (const TRect& rect : region.Rects()) r += ToQRect(rect);
    return r;
}

TRegion FromQRegion(const QRegion& region) {
    TRegion r;
    for (const QRect& rect : region) r.Add(FromQRect(rect));
    return r;
}

namespace {

QPalette::ColorRole SystemRole(unsigned index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
        case 0x00:
            return QPalette::Mid;  // scroll bar
        case 0x01:
            return QPalette::Dark;  // desktop background
        case 0x02:
            return QPalette::Highlight;  // active caption
        case 0x03:
            return QPalette::Mid;  // inactive caption
        case 0x04:
            return QPalette::Window;  // menu
        case 0x05:
            return QPalette::Base;  // window
        case 0x06:
            return QPalette::Shadow;  // window frame
        case 0x07:
            return QPalette::WindowText;  // menu text
        case 0x08:
            return QPalette::Text;  // window text
        case 0x09:
            return QPalette::HighlightedText;  // caption text
        case 0x0A:
            return QPalette::Button;  // active border
        case 0x0B:
            return QPalette::Button;  // inactive border
        case 0x0C:
            return QPalette::Dark;  // application workspace
        case 0x0D:
            return QPalette::Highlight;
        case 0x0E:
            return QPalette::HighlightedText;
        case 0x0F:
            return QPalette::Button;  // button face
        case 0x10:
            return QPalette::Dark;  // button shadow
        case 0x11:
            group = QPalette::Disabled;
            return QPalette::Text;  // grey text
        case 0x12:
            return QPalette::ButtonText;
        case 0x13:
            group = QPalette::Disabled;
            return QPalette::WindowText;  // inactive caption text
        case 0x14:
            return QPalette::Light;  // button highlight
        case 0x15:
            return QPalette::Shadow;  // 3-D dark shadow
        case 0x16:
            return QPalette::Midlight;  // 3-D light
        case 0x17:
            return QPalette::ToolTipText;
        case 0x18:
            return QPalette::ToolTipBase;
        default:
            return QPalette::Window;
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    if (IsSystemColor(color)) {
        QPalette::ColorGroup group;
        QPalette::ColorRole role = SystemRole(color & 0xFF, group);
        return QGuiApplication::palette().color(group, role);
    }
    if (color == clNone || color == clDefault) return QColor(Qt::transparent);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& c) {
    return RGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

namespace {

// Texts set in a font of the original platform, with the widths in pixels that auto-sized
// labels of forms laid out in it record.
struct TDesignText {
    const char* Text;
    int Width;
};

struct TDesignFont {
    const char* Family;
    int PixelSize;
    std::vector<TDesignText> Texts;
};

const std::vector<TDesignFont>& DesignFonts() {
    static const std::vector<TDesignFont> fonts{
        {"MS Sans Serif",
         11,
         {{"Caption during Yearview", 115}, {"Element:", 41}, {"Example:", 43}}},
    };
    return fonts;
}

// Installed faces that may stand in for a sans-serif design font, the most alike first.
constexpr const char* SansFaces[] = {"Liberation Sans", "Arimo",     "DejaVu Sans Condensed",
                                     "DejaVu Sans",     "Noto Sans", "FreeSans"};

struct TFontChoice {
    QString Family;
    int PixelSize = 0;
};

bool Installed(const QString& family) {
    // Listed once per process: listing walks the whole font database, and a program does not
    // install fonts while it runs.
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& f : QFontDatabase::families()) names.insert(f.toCaseFolded());
        return names;
    }();
    return installed.contains(family.toCaseFolded());
}

// The face and the largest pixel size, not above the one asked for, at which no design text
// comes out wider than in the design font (its widths scaled to that size). Among faces that
// fit at the same size, the one closest to the design widths wins.
TFontChoice MeasureSubstitute(const TDesignFont& design, int pixelSize) {
    TFontChoice best;
    int bestWidth = -1;
    for (const char* face : SansFaces) {
        const QString family = QString::fromLatin1(face);
        if (!Installed(family)) continue;
        for (int size = pixelSize; size > 0 && size >= best.PixelSize; --size) {
            QFont probe(family);
            probe.setPixelSize(size);
            const QFontMetrics metrics(probe);
            int total = 0;
            bool fits = true;
            for (const TDesignText& t : design.Texts) {
                const int width = metrics.horizontalAdvance(QString::fromUtf8(t.Text));
                fits = fits && width * design.PixelSize <= t.Width * pixelSize;
                total += width;
            }
            if (!fits) continue;
            if (size > best.PixelSize || total > bestWidth) {
                best = {family, size};
                bestWidth = total;
            }
            break;
        }
    }
    return best;
}

// What stands in for a family at a pixel size: the family itself where it is installed or
// no design font of that name is known, else the measured substitute. Chosen once each.
TFontChoice FontChoice(const String& name, int pixelSize) {
    static std::map<std::pair<String, int>, TFontChoice> chosen;
    auto [it, added] = chosen.try_emplace({name, pixelSize});
    if (!added) return it->second;
    const QString family = ToQString(name);
    it->second = {family, pixelSize};
    if (Installed(family)) return it->second;
    for (const TDesignFont& design : DesignFonts())
        if (family.compare(QString::fromLatin1(design.Family), Qt::CaseInsensitive) == 0) {
            TFontChoice substitute = MeasureSubstitute(design, pixelSize);
            if (substitute.PixelSize > 0) it->second = substitute;
        }
    return it->second;
}

}  // namespace

QFont ToQFont(const TFont& font) {
    const int height = font.Height();
    const TFontChoice choice =
        FontChoice(font.Name(), height < 0 ? -height : std::max(1, height * 4 / 5));
    QFont f(choice.Family);
    // Fonts of the original platform are not on Linux machines; where none was measured to
    // stand in, Qt takes the closest installed family.
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(choice.PixelSize);
    TFontStyles style = font.Style();
    f.setBold(style.Contains(TFontStyle::fsBold));
    f.setItalic(style.Contains(TFontStyle::fsItalic));
    f.setUnderline(style.Contains(TFontStyle::fsUnderline));
    f.setStrikeOut(style.Contains(TFontStyle::fsStrikeOut));
    if (font.Pitch() == TFontPitch::fpFixed) f.setFixedPitch(true);
    return f;
}

TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s;
    if (modifiers & Qt::ShiftModifier) s.Include(TShiftFlag::ssShift);
    if (modifiers & Qt::ControlModifier) s.Include(TShiftFlag::ssCtrl);
    if (modifiers & Qt::AltModifier) s.Include(TShiftFlag::ssAlt);
    if (buttons & Qt::LeftButton) s.Include(TShiftFlag::ssLeft);
    if (buttons & Qt::RightButton) s.Include(TShiftFlag::ssRight);
    if (buttons & Qt::MiddleButton) s.Include(TShiftFlag::ssMiddle);
    return s;
}

TMouseButton ButtonFrom(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return TMouseButton::mbRight;
        case Qt::MiddleButton:
            return TMouseButton::mbMiddle;
        default:
            return TMouseButton::mbLeft;
    }
}

std::uint16_t VirtualKeyFrom(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        switch (key) {
            case Qt::Key_Plus:
                return VK_ADD;
            case Qt::Key_Minus:
                return VK_SUBTRACT;
            case Qt::Key_Asterisk:
                return 106;
            case Qt::Key_Slash:
                return 111;
            default:
                break;
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::uint16_t(96 + key - Qt::Key_0);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Minus:
            return 189;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::uint16_t(VK_F1 + key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return std::uint16_t(key);
    return 0;
}

}  // namespace vcl::qt

namespace vcl {

bool FontInstalled(const String& family) {
    return qt::Installed(qt::ToQString(family));
}

}  // namespace vcl
