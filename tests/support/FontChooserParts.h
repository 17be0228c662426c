#pragma once

#include <QDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QString>
#include <QStringList>

namespace tabrino::test {

// The chooser inside the font dialog ("fontChooser"), read and worked as the user does.
inline QFontDialog& FontChooser(QDialog& dialog) {
    return *dialog.findChild<QFontDialog*>(QStringLiteral("fontChooser"));
}

// What the chooser's three fields show: the face, the style and the size.
inline QStringList ShownFontFields(QDialog& dialog) {
    QStringList shown;
    const QList<QLineEdit*> fields = FontChooser(dialog).findChildren<QLineEdit*>();
    for (const QLineEdit* field : fields) {
        if (field->objectName() != QLatin1String("qt_fontDialog_sampleEdit")) {
            shown << field->text();
        }
    }
    return shown;
}

// Picks `item` (a face, a style or a size) in the chooser's list that holds it, as a click on it
// does; false when no list holds it.
inline bool PickInFontChooser(QDialog& dialog, const QString& item) {
    const QList<QListView*> lists = FontChooser(dialog).findChildren<QListView*>();
    for (QListView* list : lists) {
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            list->setCurrentIndex(found.first());
            return true;
        }
    }
    return false;
}

}  // namespace tabrino::test
