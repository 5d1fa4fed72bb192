#pragma once

// Reading the profile document of a Takeout export, Profile.json.

#include "framework/ICategoryParserBase.h"
#include "profile/UserInfo.h"

#include <string>
#include <vector>

namespace google::userinfo {

// Reads the fields of Profile.json into the profile record: displayName;
// name.givenName, name.familyName and name.formattedName; each entry of
// emails with its value and type; birthday; gender.type. Each value a row
// shows gets its source: the value's JSON Pointer and line.
//
// Every value that no row shows is listed instead, with its pointer, line
// and text as written: members the format does not name, at any level; a
// key written again after its first (that is read, with a warning); a null,
// which leaves its field empty; the formatted name, which the record keeps
// but no row shows, as for the XML profile; the values inside an array or
// object that is not read, one by one (an empty one as "[]" or "{}").
//
// A field of the wrong JSON type is kept as written where a text is read (a
// string's text, or the JSON text of anything else), and listed as not
// shown where an object or array is read, both with a warning. Warnings name
// the document, the value's pointer and line; they are logged and handed to
// the sink.
class TakeoutProfileReader {
public:
    // Without a sink the warnings go to the log only.
    explicit TakeoutProfileReader(ParseWarningSink sink = {});

    // Reads the document's bytes (UTF-8) into a freshly constructed record,
    // setting only the fields named above and their sources; the avatar is
    // left as it is. Returns what no row shows, in the document's order.
    // Raises a cmn::PlugInCommonException, naming the document, line and
    // column, when the bytes are not JSON or their top level is not an
    // object.
    //
    // The e-mail whose type is "account" is the record's primary one, the
    // others go to its list, as for the XML profile; when several are, the
    // last is, and the earlier ones are listed as not shown. An entry with
    // neither value nor type is not an e-mail; one with a type and no value
    // shows "No Value" (its source is the entry). A birthday "YYYY-MM-DD" of
    // a calendar day is that day; an object with year, month and day of a
    // calendar day is that day; one with a month and a day and no year
    // becomes "--MM-DD"; any other birthday is shown as written, with a
    // warning.
    std::vector<::userinfo::UserInfo::Unshown> Read(
        const std::string& bytes, const std::string& documentName, ::userinfo::UserInfo& record) const;

private:
    ParseWarningSink m_sink;
};

}  // namespace google::userinfo
