#include "profile/String2Number.h"

#include "common/ErrorMessages.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <sstream>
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
// number. The result is left as it was when the text is not a number.
template <typename Number> void Convert(const std::string& text, Number& result)
{
    // The stream reads "-1" into an unsigned type as its largest value; a
    // negative text is no unsigned number.
    if (std::is_unsigned_v<Number> && !text.empty() && text.front() == '-')
        ThrowNotANumber(errno);

    std::istringstream stream(text);
    stream.flags(std::ios::dec);
    Number value {};
    stream >> value;
    if (stream.fail())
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
