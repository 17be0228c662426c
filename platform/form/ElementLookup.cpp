/*
 * Ends the program when a lookup finds nothing; an index of 2 is written after the name as (2), a
 * negative one is left out.
 */
#include "platform/form/ElementLookup.h"

#include <QByteArray>
#include <QtGlobal>

namespace tabrino {

void ElementLookup::Missing(std::string_view name, int index) const {
    QByteArray element(name.data(), static_cast<qsizetype>(name.size()));
    if (index >= 0) {
        element += '(' + QByteArray::number(index) + ')';
    }
    qFatal("window %s has no element %s of the kind its code asks for", canvas_.Definition().name,
           element.constData());
}

}  // namespace tabrino
