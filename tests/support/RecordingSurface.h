#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "platform/form/DrawingSurface.h"

namespace tabrino::test {

// A drawing surface that writes down every call, with the line width in force at the time.
class RecordingSurface : public DrawingSurface {
public:
    struct Call {
        QString what;  // "line", "box" or "filled"
        int x1, y1, x2, y2;
        QColor colour;
        int width;
    };

    int DrawWidth() const override { return width; }
    void SetDrawWidth(int pixels) override { width = pixels; }
    void Line(int x1, int y1, int x2, int y2, QColor c) override { Add("line", x1, y1, x2, y2, c); }
    void Box(int x1, int y1, int x2, int y2, QColor c) override { Add("box", x1, y1, x2, y2, c); }
    void FilledBox(int x1, int y1, int x2, int y2, QColor c) override {
        Add("filled", x1, y1, x2, y2, c);
    }

    int width = 1;
    std::vector<Call> calls;

private:
    void Add(const char* what, int x1, int y1, int x2, int y2, QColor colour) {
        calls.push_back({QString::fromLatin1(what), x1, y1, x2, y2, colour, width});
    }
};

}  // namespace tabrino::test
