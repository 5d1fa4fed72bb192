#pragma once

// Tells whether the host's download is still incomplete, so that data parsed
// from it must be parsed again later.
class IParseStateSource {
public:
    virtual ~IParseStateSource() = default;
    virtual bool IsIncomplete() const = 0;
};
