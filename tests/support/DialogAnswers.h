#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>

#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PrinterSetupDialog.h"
#include "support/ModalDialog.h"

namespace tabrino::test {

// Answers the real modal dialogs of a test as a user would, once each comes up. A watcher whose
// dialog never came goes with this object, so make one per test.
class DialogAnswers {
public:
    // Lets `answer` work on the next modal dialog of type D once it is up. A dialog that does not
    // come fails the test, unless `ifItNeverOpens` says it may rightly stay away; a wait that is
    // still open when this object goes fails nobody.
    template <class D>
    void WhenOpen(std::function<void(D&)> answer,
                  IfItNeverOpens ifItNeverOpens = IfItNeverOpens::Fail) {
        WhenModalOpens<D>(QString(), std::move(answer),
                          ModalWait{.owner = &watchers_, .ifItNeverOpens = ifItNeverOpens});
    }

    // The set-up prompt's instructions, done in the printer's set-up dialog as it words them.
    // `after` runs once the dialog has been told OK.
    void SetUpForLabels(const std::function<void()>& after = {},
                        IfItNeverOpens ifItNeverOpens = IfItNeverOpens::Fail) {
        WhenOpen<PrinterSetupDialog>(
            [after](PrinterSetupDialog& dialog) {
                AnswerForLabels(dialog);
                if (after) {
                    after();
                }
            },
            ifItNeverOpens);
    }

    static void AnswerForLabels(PrinterSetupDialog& dialog) {
        Find<QRadioButton>(dialog, "portrait")->click();
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        paper->setCurrentIndex(paper->findText(PrinterSetupDialog::UserDefinedSizeText()));
        Find<QRadioButton>(dialog, "unitInch")->click();
        TypeInto(Find<QSpinBox>(dialog, "width"), QStringLiteral("300"));
        TypeInto(Find<QSpinBox>(dialog, "length"), QStringLiteral("300"));
        QTest::mouseClick(Find<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }

    // The Print dialog: the number of copies, then Print; or Cancel. `first` runs before the
    // answer, while the dialog is up. A dialog whose Print is disabled (no printer) is
    // cancelled.
    void AnswerPrintDialog(int copies, bool confirm, const std::function<void()>& first = {},
                           IfItNeverOpens ifItNeverOpens = IfItNeverOpens::Fail) {
        WhenOpen<LabelPrintDialog>(
            [=](LabelPrintDialog& dialog) {
                if (first) {
                    first();
                }
                Find<QSpinBox>(dialog, "copies")->setValue(copies);
                QPushButton* print = Find<QPushButton>(dialog, "print");
                if (confirm && print->isEnabled()) {
                    QTest::mouseClick(print, Qt::LeftButton);
                } else {
                    dialog.reject();
                }
            },
            ifItNeverOpens);
    }

    template <class T>
    static T* Find(QWidget& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no widget %s in the dialog", name);
        }
        return widget;
    }

private:
    static void TypeInto(QSpinBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QObject watchers_;
};

}  // namespace tabrino::test
