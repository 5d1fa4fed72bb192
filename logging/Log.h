#pragma once

// plog streams Qt strings once Qt's headers are in; it needs the whole class.
#include <QString>

#include <plog/Log.h>

// Writes one record through logger instance 0, naming the given function and
// line, when the logger exists and its threshold admits the severity:
//   LOG_AT(plog::warning, "ns::Class::Operation", 42) << "text";
#define LOG_AT(severity, function, line)                                                                               \
    IF_PLOG_(0, severity)                                                                                              \
    (*plog::get<0>()) += plog::Record(severity, function, line, PLOG_GET_FILE(), PLOG_GET_THIS(), 0).ref()
