#include "platform/form/FormStyle.h"

#include <QCoreApplication>

namespace tabrino {

QColor ResolveColour(const Colour& colour, const QPalette& palette, QColor fallback) {
    switch (colour.role) {
        case ColourRole::Unset:
            return fallback;
        case ColourRole::Rgb:
            return QColor::fromRgb(colour.rgb);
        case ColourRole::Window:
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

const QPalette& ClassicPalette() {
    static const QPalette classic = [] {
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        const QColor lightGrey(192, 192, 192);
        QPalette palette(lightGrey, lightGrey);
        palette.setColor(QPalette::Base, white);
        palette.setColor(QPalette::Text, black);
        palette.setColor(QPalette::WindowText, black);
        palette.setColor(QPalette::ButtonText, black);
        palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(QPalette::HighlightedText, white);
        return palette;
    }();
    return classic;
}

void InstallFontSubstitutes() {
    static const bool installed = [] {
        // The windows are designed around "MS Sans Serif". Where it is missing, a face of its
        // width stands in (Liberation Sans has Arial's metrics), so captions that fit the
        // window's labels still fit; fontconfig's nearest sans-serif face comes after it.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    (void)installed;
}

QFont MakeFont(const FontDef& font, const FontDef& fallback) {
    InstallFontSubstitutes();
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

QString TranslatedCaption(const char* caption) {
    // An empty caption is not looked up: an empty source text is no text to translate.
    if (caption == nullptr || *caption == '\0') {
        return {};
    }
    return QCoreApplication::translate("Window", caption);
}

QString NormaliseLineBreaks(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace tabrino
