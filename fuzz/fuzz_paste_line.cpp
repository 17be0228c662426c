// Clipboard text pasted into a line: what the line holds is what the one-line rules make of the
// text, in the place of the selection, and the other seven lines keep their text and fonts.
#include <QLineEdit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "FuzzApplication.h"
#include "FuzzCheck.h"
#include "app/RealServices.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/desktop/Clipboard.h"

namespace {

using namespace tabrino;

class FixedClipboard : public Clipboard {
public:
    void Clear() override { text.reset(); }
    void SetText(const QString& t) override { text = t; }
    std::optional<QString> Text() const override { return text; }
    std::optional<QString> text;
};

bool IsOneLineText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
            return false;
        }
    }
    return true;
}

void CheckOneLineText(const QString& input, qsizetype room, bool wholePairs) {
    const QString line = OneLineText(input, room);
    FUZZ_CHECK(line.size() <= std::max<qsizetype>(room, 0));
    FUZZ_CHECK(IsOneLineText(line));
    // Text decoded from UTF-8 holds only whole pairs; a cut never leaves half of one behind.
    if (wholePairs && !line.isEmpty()) {
        FUZZ_CHECK(!line.back().isHighSurrogate());
    }
    // Text without breaks or control characters, short enough, comes through unchanged.
    if (IsOneLineText(input) && input.size() <= room) {
        FUZZ_CHECK(line == input);
    }
}

MainWindow& FuzzWindow() {
    // The paste is fed its own clipboard; the window's services are the program's, never asked.
    static RealServices services;
    static MainWindow* form = [] {
        auto* f = new MainWindow(services.Get());
        f->Open();
        return f;
    }();
    return *form;
}

void CheckPaste(const QString& input, int lineIndex, int selectionStart, int selectionLength) {
    MainWindow& form = FuzzWindow();
    for (int i = 0; i < kLineCount; ++i) {
        form.Line(i).SetText(QStringLiteral("line %1 text").arg(i + 1));
    }
    form.SelectLine(lineIndex);
    QLineEdit& field = form.Line(lineIndex).Field();
    const QString before = field.text();
    const int start = selectionStart % (before.size() + 1);
    const int length = selectionLength % (before.size() - start + 1);
    field.setSelection(start, length);
    const QString kept = before.left(start) + before.mid(start + length);

    FixedClipboard clipboard;
    clipboard.text = input;
    EditCommand(form, clipboard, kEditPaste);

    const QString pasted = OneLineText(input, field.maxLength() - kept.size());
    FUZZ_CHECK(field.text() == before.left(start) + pasted + before.mid(start + length));
    for (int i = 0; i < kLineCount; ++i) {
        if (i != lineIndex) {
            FUZZ_CHECK(form.Line(i).Text() == QStringLiteral("line %1 text").arg(i + 1));
            FUZZ_CHECK(form.Line(i).FontName() == QLatin1String("MS Sans Serif"));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    tabrino::fuzz::FuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const int lineIndex = data[0] % kLineCount;
    const int selectionStart = data[1];
    const int selectionLength = data[2];
    const qsizetype room = static_cast<qsizetype>(data[3]) * 16;
    const QString asUtf8 = tabrino::fuzz::InputAsUtf8(data + 4, size - 4);
    const QString asUtf16 = tabrino::fuzz::InputAsUtf16(data + 4, size - 4);
    CheckOneLineText(asUtf8, room, true);
    CheckOneLineText(asUtf16, room, false);
    CheckPaste(asUtf8, lineIndex, selectionStart, selectionLength);
    CheckPaste(asUtf16, lineIndex, selectionStart, selectionLength);
    return 0;
}
