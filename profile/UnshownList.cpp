/*
 * Produces the shared listing lazily: the first List call on any copy runs the lister once under
 * the once_flag, stores its result and drops the lister, freeing what it captured.
 */
#include "profile/UnshownList.h"

#include <mutex>
#include <utility>

namespace userinfo {

struct UnshownList::Listing {
    std::once_flag once;
    Lister lister;
    Entries entries;
};

UnshownList::UnshownList(Lister lister)
    : m_listing(std::make_shared<Listing>())
{
    m_listing->lister = std::move(lister);
}

const UnshownList::Entries& UnshownList::List() const
{
    static const Entries none;
    if (!m_listing)
        return none;
    Listing& listing = *m_listing;
    std::call_once(listing.once, [&listing] {
        listing.entries = listing.lister();
        listing.lister = nullptr;
    });
    return listing.entries;
}

}  // namespace userinfo
