#pragma once

#include "common/BaseException.h"
#include "common/json/JsonValue.h"

#include <string>

namespace cmn::json {

// A text that is not JSON: where the reading stopped, and why.
class JsonException : public BaseException {
public:
    JsonException(
        SourceLocation location, Position position, const std::string& userMessage, const std::string& fullMessage);

    Position GetPosition() const { return m_position; }

private:
    Position m_position;
};

}  // namespace cmn::json
