#pragma once

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

namespace tabrino {

// The paper and orientation chosen in a printer's set-up dialog, kept per queue for the rest of
// the run; every job printed on that queue afterwards uses it. The key is the CUPS queue name as
// CUPS spells it, not the device string's escaped driver field.
struct PageSetup {
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

class PageSetups {
public:
    std::optional<PageSetup> For(const QString& queue) const {
        const auto it = setups_.constFind(queue);
        if (it == setups_.cend()) {
            return std::nullopt;
        }
        return *it;
    }
    void Keep(const QString& queue, const PageSetup& setup) { setups_.insert(queue, setup); }

private:
    QHash<QString, PageSetup> setups_;
};

}  // namespace tabrino
