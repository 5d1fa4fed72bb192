#pragma once

// plog streams Qt strings once Qt's headers are in; it needs the whole class.
#include <QString>

#include <plog/Log.h>

// Writes one record through logger instance 0, naming the given function and
// line, when the logger exists and its threshold admits the severity:
//   LOG_AT(plog::warning, "ns::Class::Operation", 42) << "text";
//
// Leave as they are, on purpose:
// - A line given as a number rather than __LINE__, and the function name
//   with it, is the record's fixed identity: stored logs and the tools that
//   read them look records up by function and line, so the number stays
//   when the code around it moves. New records use __LINE__.
// - Texts spelt as the format has always spelt them ("user organizqations
//   and companies", "parser is incorect", "Cann't save picture"): logs,
//   translation catalogues and hosts match them exactly, so correcting the
//   spelling would break them.
#define LOG_AT(severity, function, line)                                                                               \
    IF_PLOG_(0, severity)                                                                                              \
    (*plog::get<0>()) += plog::Record(severity, function, line, PLOG_GET_FILE(), PLOG_GET_THIS(), 0).ref()
