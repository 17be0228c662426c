/*
 * Reads and changes a label line directly through its text field, with no copy of the state held
 * here. Font and colour setters take the field's present font or palette, alter one property and
 * put it back, so the other properties survive.
 */
#include "mainwindow/LabelLine.h"

#include <QLineEdit>

#include "platform/form/Twips.h"

namespace tabrino {

namespace {

// The field hands out its font read-only, so a change takes effect only through setFont on an
// altered copy.
template <class Change>
void ChangeFont(QLineEdit& field, Change change) {
    QFont font = field.font();
    change(font);
    field.setFont(font);
}

void SetRoleColour(QLineEdit& field, QPalette::ColorRole role, QColor colour) {
    QPalette palette = field.palette();
    palette.setColor(role, colour);
    field.setPalette(palette);
}

}  // namespace

QString LabelLine::Text() const {
    return field_->text();
}
void LabelLine::SetText(const QString& text) {
    field_->setText(text);
}

QString LabelLine::FontName() const {
    return field_->font().family();
}
void LabelLine::SetFontName(const QString& face) {
    ChangeFont(*field_, [&](QFont& f) { f.setFamily(face); });
}

// Qt reports -1 here when the font's size was set in pixels rather than points.
float LabelLine::FontSize() const {
    return static_cast<float>(field_->font().pointSizeF());
}
void LabelLine::SetFontSize(float points) {
    ChangeFont(*field_, [&](QFont& f) { f.setPointSizeF(points); });
}

bool LabelLine::Bold() const {
    return field_->font().bold();
}
void LabelLine::SetBold(bool on) {
    ChangeFont(*field_, [&](QFont& f) { f.setBold(on); });
}

bool LabelLine::Italic() const {
    return field_->font().italic();
}
void LabelLine::SetItalic(bool on) {
    ChangeFont(*field_, [&](QFont& f) { f.setItalic(on); });
}

bool LabelLine::Underline() const {
    return field_->font().underline();
}
void LabelLine::SetUnderline(bool on) {
    ChangeFont(*field_, [&](QFont& f) { f.setUnderline(on); });
}

QColor LabelLine::TextColour() const {
    return field_->palette().color(QPalette::Text);
}
void LabelLine::SetTextColour(QColor colour) {
    SetRoleColour(*field_, QPalette::Text, colour);
}

// Base is the palette role a text field paints behind its text; Window would not colour it.
void LabelLine::SetBackground(QColor colour) {
    SetRoleColour(*field_, QPalette::Base, colour);
}

// Only the height is converted from twips; the width is passed back in pixels as it stands.
void LabelLine::SetHeight(int twips) {
    field_->resize(field_->width(), TwipsToPixels(twips));
}

void LabelLine::SetVisible(bool visible) {
    field_->setVisible(visible);
}

}  // namespace tabrino
