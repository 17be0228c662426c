/*
 * Binds each member to its element by table name and expected type. The members are references, so
 * the result must not be used after the canvas's elements are gone.
 */
#include "auxwindows/AboutWindowElements.h"

#include <QPushButton>

namespace tabrino {

AboutWindowElements LookUpAboutWindowElements(const FormCanvas& canvas) {
    const ElementLookup in(canvas);
    return {
        .Command1 = in.Get<QPushButton>("Command1"),
        .productName = in.Get<DrawnElement>("Label1"),
        .makerBox = in.Get<DrawnElement>("Label2"),
        .makerFrame = in.Get<DrawnElement>("Shape1"),
        .picture = in.Get<DrawnElement>("Image3"),
        .stripFrame1 = in.Get<DrawnElement>("Image1"),
        .stripFrame2 = in.Get<DrawnElement>("Image2"),
    };
}

}  // namespace tabrino
