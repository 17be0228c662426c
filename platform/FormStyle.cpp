/*
 * Turns style descriptions into Qt values: colour roles into palette or fixed colours, font
 * definitions into a QFont, and captions into text with plain line feeds.
 */
#include "platform/FormStyle.h"

namespace tabrino {

QColor ResolveColour(const Colour& colour, const QPalette& palette, QColor fallback) {
    switch (colour.role) {
        case ColourRole::Unset:
            return fallback;
        case ColourRole::Rgb:
            return QColor::fromRgb(colour.rgb);
        case ColourRole::Window:
            // Base is the background of text fields; the Active group keeps the colour the same in
            // an inactive window.
            return palette.color(QPalette::Active, QPalette::Base);
        case ColourRole::WindowText:
            return palette.color(QPalette::Active, QPalette::Text);
        case ColourRole::ButtonFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case ColourRole::ButtonText:
            return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    return fallback;
}

QFont MakeFont(const FontDef& font, const FontDef& fallback) {
    // The fallback replaces the whole definition: without a face, the size and styles in `font`
    // are ignored too.
    const FontDef& f = font.face != nullptr ? font : fallback;
    QFont result(QString::fromUtf8(f.face != nullptr ? f.face : "MS Sans Serif"));
    result.setPointSizeF(f.size > 0 ? f.size : 8.25);
    result.setBold(f.bold);
    result.setItalic(f.italic);
    result.setUnderline(f.underline);
    result.setStrikeOut(f.strikeout);
    // A face the machine lacks falls back to the nearest sans-serif face of the same size.
    result.setStyleHint(QFont::SansSerif);
    return result;
}

QString NormaliseLineBreaks(const QString& caption) {
    QString text = caption;
    // Pairs go first; otherwise "\r\n" would end as two line feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace tabrino
