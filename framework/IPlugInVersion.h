#pragma once

#include "framework/PlugInVersion.h"

namespace core {

class IPlugInVersion {
public:
    virtual ~IPlugInVersion() = default;
    // Valid while the plug-in lives.
    virtual const PlugInVersion& GetVersion() const = 0;
};

}  // namespace core
