#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

#include "platform/Answer.h"

namespace tabrino {

// One line of a label as it goes on paper: its text in its own face, size, style and colour.
struct PrintedLine {
    QString text;
    QString face;
    float size = 8.25F;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::black;

    bool operator==(const PrintedLine&) const = default;
};

// The lines of a label, top to bottom.
using LabelPage = QList<PrintedLine>;

// What one print goes to, decided once per print: the default printer, where it is, and the
// paper the page will have.
struct PrintTarget {
    // Found: a default printer, described below; NotThere: the user's printing set-up names no
    // default printer.
    Answer found = Answer::NotThere;
    QString queue;     // the printer's name
    QString location;  // its device URI, without any user name or password
    // Where the printer stands, as whoever set up its queue described it (its location, such as
    // "Room 12"); "" when the queue has none.
    QString givenLocation;
    QString medium;     // the printer's own name for the paper, as a job asks for it
    QString paperName;  // the paper as the user reads it
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Where the printer can print: the page's edges it cannot reach, in points, in the
    // page's own orientation. Lines start at the top-left corner inside them.
    QMarginsF margins;
    // With NoAnswer: what the scheduler said instead of an answer (busy, not allowed...), in
    // words for the user; empty when it said nothing at all.
    QString why;

    bool HasPrinter() const { return found == Answer::Found; }
};

// What became of one copy handed to the printer.
enum class CopySent {
    Printed,         // the scheduler took its whole document and gave it a job number
    MayHavePrinted,  // its whole document went, but whether the scheduler took it is not known
    NotPrinted,      // it did not reach the printer
};

// The copies of one print, sent one job each to the print target.
class LabelJobs {
public:
    virtual ~LabelJobs() = default;

    // The printer the copies go to, found when these jobs were opened, with the paper it had
    // then, or since TakePaperSetUp, the paper its set-up had chosen by that step.
    virtual const PrintTarget& Target() const = 0;
    // Brings the target's paper up to date with what the printer's set-up has chosen: the
    // print's set-up step, which comes after the opening, sets up this printer.
    virtual void TakePaperSetUp() = 0;
    // Renders `page` once, for the target as it stands, as the document every later copy
    // carries; false when it cannot be rendered. Each copy then leaves as its own job of that
    // one page.
    virtual bool Render(const LabelPage& page) = 0;
    // Hands copy `copy` of `copies` to the printer as one job carrying its document. Gives up
    // within a few seconds when the scheduler does not answer.
    virtual CopySent SendCopy(int copy, int copies) = 0;
    // Why the last copy that was not printed did not go, or why it may not have, in words for
    // the user.
    virtual QString Failure() const = 0;
};

// The printers the program prints labels on.
class LabelPrinter {
public:
    virtual ~LabelPrinter() = default;
    // Finds the print target once, within a few seconds, and keeps what the copies need (the
    // connection to the scheduler among it) until the jobs go. Until then, the printer's set-up
    // step (the profile read and driver load of SystemImports) is for the printer found.
    virtual std::unique_ptr<LabelJobs> Open() = 0;
};

}  // namespace tabrino
