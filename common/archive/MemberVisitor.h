#pragma once

#include "common/archive/ArchiveMember.h"
#include "common/archive/MemberContent.h"

namespace cmn::archive {

// What a walk does with the member whose header it has just read.
enum class MemberChoice { Skip, Read, Stop };

// Told each member of an archive in turn, chooses which ones are read.
class MemberVisitor {
public:
    virtual ~MemberVisitor() = default;
    virtual MemberChoice Choose(const ArchiveMember& member) = 0;
    // A member that Choose asked for, read whole.
    virtual void Take(MemberContent content) = 0;
};

}  // namespace cmn::archive
