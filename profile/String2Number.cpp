#include "profile/String2Number.h"

#include "common/ErrorMessages.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <type_traits>

namespace cmn::utils {
namespace {

[[noreturn]] void ThrowNotANumber(int runtimeError)
{
    throw SystemErrorException({ "cmn::utils::String2Number", __LINE__ }, kErrorKindInvalidParameter,
        QCoreApplication::translate("cmn", "Can't convert string to number").toStdString(),
        platform::ErrorFromErrno(runtimeError));
}

// Decimal only and no white-space skipping: the text must start with the
// number, a sign allowed first; what follows the digits is ignored. The
// result is left as it was when the text is not a number.
template <typename Number> void Convert(const std::string& text, Number& result)
{
    const char* first = text.data();
    const char* const last = first + text.size();
    // A negative text is no unsigned number, not one wrapped round to a huge
    // value.
    if (std::is_unsigned_v<Number> && first != last && *first == '-')
        ThrowNotANumber(errno);
    // from_chars takes a '-' but no '+'; after a '+' no other sign may follow.
    if (first != last && *first == '+' && ++first != last && *first == '-')
        ThrowNotANumber(errno);

    Number value {};
    if (std::from_chars(first, last, value).ec != std::errc())
        ThrowNotANumber(errno);
    result = value;
}

}  // namespace

void String2Number(const std::string& text, std::int32_t& result)
{
    Convert(text, result);
}

void String2Number(const std::string& text, std::int64_t& result)
{
    Convert(text, result);
}

void String2Number(const std::string& text, std::uint64_t& result)
{
    Convert(text, result);
}

}  // namespace cmn::utils
