#pragma once

class QWidget;

namespace tabrino {

class FormCanvas;
class DrawnElement;

// What assistive technology (screen readers, AT-SPI) sees of a window built from its table. The
// windowed controls are Qt widgets and speak for themselves; the drawn elements are pixels on the
// canvas, so the canvas presents those that carry words as accessible children of its own:
// labels as static text with their caption, pictures as graphics with the words they show. They
// stay in step with the elements: a caption change or a shown or hidden element is reported.

// Once per run, before the first canvas is asked for its accessible interface.
void InstallCanvasAccessibility();
// A canvas that goes away drops its accessible children while its elements still exist.
void ReleaseCanvasAccessibility(FormCanvas& canvas);

// Change reports from the drawn elements; they cost nothing while no assistive technology listens.
void ElementCaptionChanged(FormCanvas& canvas, const DrawnElement& element);
void ElementShownOrHidden(FormCanvas& canvas, const DrawnElement& element);

// Draws the user's attention to an element that has just come up with something to do, such as
// a prompt: it is presented as an alert and announced, until it is hidden again.
void AnnounceElement(FormCanvas& canvas, const DrawnElement& element);

// A window that is a plain widget, presented as a dialog rather than an anonymous panel.
void PresentAsDialog(QWidget& window);

}  // namespace tabrino
