#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace tabrino {

// One line of the label. The text field on the main window is the record: its text and the font
// it is shown in are the line's text and font, on screen and on paper. Strikeout is not part of it.
class LabelLine {
public:
    explicit LabelLine(QLineEdit& field) : field_(&field) {}

    QLineEdit& Field() const { return *field_; }

    QString Text() const;
    void SetText(const QString& text);
    QString FontName() const;
    void SetFontName(const QString& face);
    float FontSize() const;
    void SetFontSize(float points);
    bool Bold() const;
    void SetBold(bool on);
    bool Italic() const;
    void SetItalic(bool on);
    bool Underline() const;
    void SetUnderline(bool on);
    QColor TextColour() const;
    void SetTextColour(QColor colour);
    void SetBackground(QColor colour);
    void SetHeight(int twips);
    void SetVisible(bool visible);

private:
    QLineEdit* field_;
};

}  // namespace tabrino
