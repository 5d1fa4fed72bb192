#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace userinfo {

// An element with text, or an attribute, of the profile document that no row
// of the page shows: its path (an attribute's as a last step "@name"), line
// and text (the attribute's value), as written (UTF-8).
struct UserUnshown {
    std::string path;
    int line = 0;
    std::string text;
};

// The document's elements that no row shows, listed when first asked for,
// so that only a host that asks pays for the listing. Copies share one
// listing; what the lister holds (the parsed document) is let go once it
// has run.
class UnshownList {
public:
    using Entries = std::vector<UserUnshown>;
    using Lister = std::function<Entries()>;

    // Lists nothing.
    UnshownList() = default;
    explicit UnshownList(Lister lister);

    // In the document's order. The first call runs the lister; calls from
    // several threads at once run it once and all wait for it.
    const Entries& List() const;

private:
    struct Listing;
    std::shared_ptr<Listing> m_listing;
};

}  // namespace userinfo
