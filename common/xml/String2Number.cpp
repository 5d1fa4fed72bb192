#include "common/xml/String2Number.h"

#include "common/ErrorMessages.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QString>

#include <charconv>
#include <system_error>
#include <type_traits>

namespace cmn::utils {
namespace {

// The conversion sets no system error: the code says what failed, never a
// text left behind by an earlier call.
[[noreturn]] void ThrowNotANumber()
{
    throw SystemErrorException({ "cmn::utils::String2Number", 132 }, kErrorKindInvalidParameter,
        QCoreApplication::translate("cmn", "Can't convert string to number").toStdString(),
        platform::kErrorInvalidParameter);
}

// Decimal only and no white-space skipping: the number must start at
// `first`, a sign allowed first. Returns the end of the digits, or null when
// there is no number or it does not fit; the value is set only on success.
template <typename Number> const char* Convert(const char* first, const char* const last, Number& result)
{
    // A negative text is no unsigned number, not one wrapped round to a huge
    // value.
    if (std::is_unsigned_v<Number> && first != last && *first == '-')
        return nullptr;
    // from_chars takes a '-' but no '+'; after a '+' no other sign may follow.
    if (first != last && *first == '+' && ++first != last && *first == '-')
        return nullptr;

    Number value {};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc())
        return nullptr;
    result = value;
    return end;
}

template <typename Number> void ConvertOrThrow(const std::string& text, Number& result)
{
    if (!Convert(text.data(), text.data() + text.size(), result))
        ThrowNotANumber();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

void String2Number(const std::string& text, std::int32_t& result)
{
    ConvertOrThrow(text, result);
}

void String2Number(const std::string& text, std::int64_t& result)
{
    ConvertOrThrow(text, result);
}

void String2Number(const std::string& text, std::uint64_t& result)
{
    ConvertOrThrow(text, result);
}

bool IsWholeNumber(const std::string& text, std::int64_t& result)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && IsBlank(*first))
        ++first;
    while (last != first && IsBlank(last[-1]))
        --last;
    std::int64_t value = 0;
    if (Convert(first, last, value) != last)
        return false;
    result = value;
    return true;
}

}  // namespace cmn::utils
