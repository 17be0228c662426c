#pragma once

namespace tabrino {

// What asking the printing system for something (a default printer, a queue, its papers, its
// set-up) came to, everywhere on the print path.
enum class Answer {
    Found,     // it answered with what was asked for
    NotThere,  // it answered that there is no such thing (no default printer, no such queue)
    NoAnswer,  // it could not be reached, or did not answer in time
};

}  // namespace tabrino
